/*
 * Runs a pile from first tap to emptied heap. `Initialize` stores the finds and resets the
 * progress, `Click` adds to it, and the tap that reaches 1 reports the finish and spawns one tile
 * per find. `_uiItems` tracks those tiles through weak pointers until they are removed singly or
 * `Disable` returns them to the pool.
 */
#include "game/ui/rows/UITrashpile.h"

#include "engine/core/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/RectTransform.h"
#include "framework/ui/ButtonEventTrigger.h"
#include "game/ui/pointer/Draggable.h"
#include "game/ui/rows/UITrashpileItem.h"
#include "game/ui/widgets/UILineDrawer.h"

#include <algorithm>
#include <cmath>

namespace tamzo::UI {

void UITrashpile::Initialize(std::vector<ItemDrop> drops, Draggable* draggable, QQuickItem* clampRect,
    QVector3D rotation, GameData::FloatPair clickRange, Engine::Callback<UITrashpile*> onFinish)
{
    _drop = std::move(drops);
    _draggable = draggable;
    _clampRect = clampRect;
    _pileClickRange = clickRange;
    _onTrashpileFinish = std::move(onFinish);
    _pileAmount = 0.0F;
    emit pileAmountChanged();
    // Zero duration, so a reused pile does not animate back from its previous fill.
    ShowAmount(0.0F);
    if (_image)
        Engine::RectTransform(_image).SetLocalRotation(rotation.z());
}

void UITrashpile::ShowAmount(float duration)
{
    if (_drawer)
        _drawer->SetFill(_pileAmount, UILineDrawer::FillType::EndFill, ToColors(_colorArray), duration);
    // Rounding down keeps an unfinished pile below 100%: 0.999 shows as 99%.
    if (_pileProcentageTmp)
        _pileProcentageTmp->SetText(
            QString::number(static_cast<int>(std::floor(_pileAmount * 100.0F))) + QStringLiteral("%"));
}

void UITrashpile::Click()
{
    if (_pileAmount >= 1.0F)
        return;
    // The clamp makes the last dig land on exactly 1: at 0.9, a roll of 0.25 gives 1.0 rather than
    // 1.15. The test at the top then turns later taps away, so the finish runs once per
    // `Initialize`.
    _pileAmount = std::clamp(
        _pileAmount + Engine::Random::Shared().Range(_pileClickRange.x, _pileClickRange.y), 0.0F, 1.0F);
    emit pileAmountChanged();
    ShowAmount(FILL_SECONDS);
    if (_pileAmount < 1.0F)
        return;
    if (_durability)
        _durability->setVisible(false);
    if (_button)
        _button->SetInteractable(false);
    // Reported before the tiles exist, so a handler that looks at `Items()` does not find this
    // pile's finds yet.
    _onTrashpileFinish(this);
    SpawnDrops();
}

void UITrashpile::SpawnDrops()
{
    if (!_itemPrefab)
        return;
    for (const ItemDrop& drop : _drop) {
        auto* item = _itemPrefab->Spawn(_itemsContainer);
        auto* tile = item != nullptr ? item->findChild<UITrashpileItem*>() : nullptr;
        if (tile == nullptr)
            continue;
        Engine::RectTransform(item).SetLocalPosition({0.0, 0.0});
        tile->SetInteractable(true);
        tile->InitializeDraggable(_draggable, _clampRect);
        tile->Initialize(drop.Data, drop.Info);
        // The callbacks outlive this loop and `_drop` may be replaced by a later `Initialize`, so
        // they capture copies instead of the `drop` reference.
        auto data = drop.Data;
        auto onStart = drop.OnDraggableStart;
        auto onDrop = drop.OnDraggableDrop;
        // Weak, because the tile may be destroyed before its drop is reported; the drop is then
        // skipped.
        QPointer<UITrashpileItem> weak(tile);
        tile->AddCallbacks(
            Engine::Callback<UITrashpileItem*>(this, [onStart](UITrashpileItem* t) { onStart(t); }),
            Engine::Callback<QPointF>(this, [this, onDrop, data, weak](QPointF position) {
                if (weak)
                    onDrop(data, position, this, weak.data());
            }));
        _uiItems.emplace_back(tile);
    }
}

void UITrashpile::RemoveItem(UITrashpileItem* tile)
{
    // Takes the tile off the list without returning it to the pool.
    std::erase_if(_uiItems, [tile](const QPointer<UITrashpileItem>& item) { return item.data() == tile; });
}

void UITrashpile::ForceDropAll()
{
    // A copy: a drop may take its tile off the list.
    const auto tiles = _uiItems;
    for (const auto& tile : tiles) {
        if (tile)
            tile->ForceDraggableDrop();
    }
}

// `_pileAmount` is left as it is, so a finished pile still ignores taps until `Initialize` sets it
// back to 0.
void UITrashpile::Disable()
{
    if (_durability)
        _durability->setVisible(true);
    if (_button)
        _button->SetInteractable(true);
    while (!_uiItems.empty()) {
        QPointer<UITrashpileItem> tile = _uiItems.front();
        // The entry leaves the list before the tile is put away, so anything that calls
        // `RemoveItem` meanwhile cannot upset this loop.
        _uiItems.erase(_uiItems.begin());
        if (!tile)
            continue;
        if (_itemPrefab && tile->Tile())
            _itemPrefab->Despawn(tile->Tile());
        tile->Disable();
    }
}

} // namespace tamzo::UI
