/*
 * Paints one item as a tile and turns pointer events on it into click and drag callbacks.
 * Initialize binds the item and draws it once, Subscribe keeps count and wear live, and Disable
 * cuts the ties so the tile can take another item. Button events go to the drag trigger, whose
 * start and drop signals come back through the connections made in AddCallbacks. Two flags shared
 * by those handlers and OnClick keep a finished drag from also counting as a tap.
 */
#include "game/activities/inventory/UIItem.h"

#include "framework/addons/Extensions.h"
#include "framework/localization/LocalizationManager.h"
#include "game/simulation/actions/triggers/DraggableTrigger.h"
#include "game/ui/audio/SoundPlayer.h"
#include "game/ui/pointer/Draggable.h"
#include "game/ui/widgets/Labels.h"
#include "game/ui/widgets/UILineDrawer.h"
#include "game/ui/widgets/UITextButton.h"

#include <QMetaEnum>
#include <QVector3D>

#include <cmath>

namespace tamzo::UI {

namespace {
/// How much darker the background of a tile that cannot be picked is.
constexpr float DIMMED_BACKGROUND = 1.2F;
constexpr float DIMMED_ALPHA = 0.5F;
} // namespace

Engine::ReactiveProperty<bool>& UIItem::ShowDurabilityText()
{
    // A function-local static is built on the first call, so there is one value for all tiles and
    // no dependence on the order of static initialization.
    static Engine::ReactiveProperty<bool> show {false};
    return show;
}

UIItem::UIItem(QQuickItem* parent)
    : Widget(parent)
{ }

UIItem::~UIItem()
{
    ShowDurabilityText().Set(false);
}

QString UIItem::ItemName() const
{
    if (_itemData == nullptr)
        return {};
    // valueToKey returns null for a value without a key, which fromLatin1 turns into an empty
    // string.
    return QString::fromLatin1(
        QMetaEnum::fromType<GameData::ItemSO::ItemType>().valueToKey(static_cast<int>(_itemData->Type)));
}

// Keeps a pointer to itemSO, which must therefore outlive the binding, and dereferences item,
// which must not be null.
void UIItem::Initialize(const Item& item, const GameData::ItemSO& itemSO)
{
    // Dropping the earlier subscription first keeps a tile that is initialized again from reacting
    // twice.
    _durabilityDisposable.Clear();
    ShowDurabilityText().Subscribe(_durabilityDisposable, [this](bool show) {
        if (_durabilityTmp)
            _durabilityTmp->setVisible(show);
    });
    _itemData = item;
    _itemSO = &itemSO;
    emit itemChanged();

    if (_name) {
        const auto parts = Localization::LocalizationManager::GetStringsBySpliting(itemSO.Info.ToText());
        SetText(_name, parts.empty() ? std::string() : parts[0]);
    }
    SetSprite(_image, ArtUrl(itemSO.Sprite));
    if (_imageRect) {
        _imageRect->setScale(itemSO.Scale);
        // The rules turn counter-clockwise; the scene clockwise.
        _imageRect->setRotation(-itemSO.Rotation);
    }
    if (_background)
        _background->setProperty("color", RarityColor());
    // Both calls need _itemSO set above, and both also fire the tile's events, so listeners hear
    // the starting values too.
    OnCountChanged(item->Count.Value());
    OnDurabilityChanged(item->Durabilty().Value());
}

QColor UIItem::RarityColor() const
{
    if (_itemSO == nullptr || !_rarityColors)
        return {};
    const auto found = _rarityColors->Raritys.find(_itemSO->Rariry);
    return found == _rarityColors->Raritys.end() ? QColor()
                                                 : Addons::Extensions::ToQColor(found->second.Color);
}

void UIItem::OnCountChanged(int count)
{
    if (_count) {
        // At 1 or less the label is only hidden: going from 3 to 1 leaves the old "3" in it,
        // unseen.
        _count->setVisible(count > 1);
        if (count > 1)
            SetText(_count, QString::number(count));
    }
    OnCountChangedEvent.OnNext(count);
}

void UIItem::OnDurabilityChanged(float durability)
{
    if (_lineDrawer) {
        std::vector<Engine::Color> colors;
        colors.reserve(static_cast<std::size_t>(_durabilityColors.size()));
        for (const auto& color : _durabilityColors)
            colors.push_back(Addons::Extensions::FromQColor(color));
        _lineDrawer->SetFill(durability, UILineDrawer::FillType::EndFill, colors, DURABILITY_FILL_SECONDS);
    }
    const bool hasDurability = _itemSO != nullptr && _itemSO->HasDurability;
    // Exactly 0 shows the broken mark and anything above it the wear display; an item without
    // durability shows neither.
    if (_broken)
        _broken->setVisible(hasDurability && durability == 0.0F);
    if (_durability)
        _durability->setVisible(hasDurability && durability > 0.0F);
    // Rounding up keeps a nearly worn-out item from reading 0 %: 0.004 becomes 0.4, then 1 %.
    if (_durabilityTmp)
        SetText(_durabilityTmp,
            QString::number(static_cast<int>(std::ceil(durability * 100.0F))) + QStringLiteral(" %"));
    OnDurabilityChangedEvent.OnNext(durability);
}

// Follows the item held at this moment, so call it after Initialize. Clearing first makes a
// repeated call harmless.
void UIItem::Subscribe()
{
    _disposables.Clear();
    if (_itemData == nullptr)
        return;
    _itemData->Count.Subscribe(_disposables, [this](int count) { OnCountChanged(count); });
    _itemData->Durabilty().Subscribe(_disposables, [this](float value) { OnDurabilityChanged(value); });
}

void UIItem::Unsubscribe()
{
    _disposables.Clear();
}

void UIItem::AddCallbacks(
    Engine::Callback<Item> onClick, Engine::Callback<Item> onDragStart, Engine::Callback<QPointF> onDrop)
{
    _onClick = std::move(onClick);
    if (!_draggableTrigger)
        return;
    const auto start = QObject::connect(_draggableTrigger, &Gameplay::DraggableTrigger::draggableStart, this,
        [this, onDragStart = std::move(onDragStart)] {
            // Runs before the mark is set, so the callback still sees IsBeingDragged() as false.
            if (onDragStart)
                onDragStart(_itemData);
            SetBeingDragged(true);
        });
    const auto drop = QObject::connect(_draggableTrigger, &Gameplay::DraggableTrigger::draggableDrop, this,
        [this, onDrop = std::move(onDrop)](QPointF position) {
            // The drop may hand the tile back to its pool: the mark is cleared first.
            if (_isBeingDragged)
                _droppedSincePress = true;
            SetBeingDragged(false);
            if (onDrop)
                onDrop(position);
        });
    _dragCallbacks.Add(Engine::Subscription([start, drop] {
        QObject::disconnect(start);
        QObject::disconnect(drop);
    }));
}

void UIItem::InitializeDraggable(Draggable* draggable, QQuickItem* clampRect)
{
    if (!_draggableTrigger)
        return;
    _draggableTrigger->Draggable.Set(draggable);
    _draggableTrigger->ClampRect = clampRect;
}

void UIItem::SetBeingDragged(bool state)
{
    if (_isBeingDragged == state)
        return;
    _isBeingDragged = state;
    emit isBeingDraggedChanged();
}

void UIItem::SetInteractable(bool state, bool graphic)
{
    if (graphic) {
        SetInteractableGraphic(state);
        return;
    }
    if (_uiButton && _uiButton->EventTrigger)
        _uiButton->EventTrigger->SetInteractable(state);
}

void UIItem::SetInteractableGraphic(bool state)
{
    if (_uiButton)
        _uiButton->SetInteractable(state);
    if (_image)
        _image->setOpacity(state ? 1.0 : DIMMED_ALPHA);
    if (_background) {
        // Starts from the rarity colour, not the one on screen, so dimming twice does not darken
        // twice.
        const QColor rarity = RarityColor();
        _background->setProperty("color",
            state ? rarity
                  : Addons::Extensions::ToQColor(Addons::Extensions::MakeDarker(
                      Addons::Extensions::FromQColor(rarity), DIMMED_BACKGROUND)));
    }
}

bool UIItem::IsInteractable() const
{
    return _uiButton && _uiButton->EventTrigger && _uiButton->EventTrigger->Interactable();
}

void UIItem::OnPointerDown()
{
    _droppedSincePress = false;
    if (_draggableTrigger && _draggableTrigger->Draggable)
        _draggableTrigger->Trigger(true);
}

void UIItem::OnPointerUp()
{
    if (_draggableTrigger && _draggableTrigger->IsBeingDragged())
        _draggableTrigger->Trigger(false);
}

void UIItem::OnClick()
{
    // The drop has already cleared _isBeingDragged when a click follows it, so the second flag is
    // what stops that click. It stays set until the next press.
    if (_isBeingDragged || _droppedSincePress || _itemData == nullptr)
        return;
    _onClick(_itemData);
    if (_soundPlayer)
        _soundPlayer->Play();
}

void UIItem::ForceDraggableDrop()
{
    if (_draggableTrigger && _draggableTrigger->IsBeingDragged())
        _draggableTrigger->Trigger(false);
}

void UIItem::Disable()
{
    _dragCallbacks.Clear();
    _disposables.Clear();
    _itemData.reset();
    _itemSO = nullptr;
    _onClick.Reset();
    _durabilityDisposable.Clear();
    // The drop handler was disconnected above and can no longer clear the mark, so it is cleared
    // here.
    SetBeingDragged(false);
    // Comes after the reset, so that itemName is re-read as empty.
    emit itemChanged();
}

} // namespace tamzo::UI
