/*
 * Dresses a map pin from a place's configuration and strips it again for reuse. `SetInfo` stores
 * the click callback and raises `_active`, the flag that decides whether the pin's number and name
 * properties report a place. `InitializeFillAmount` may then hang a pooled badge under the pin,
 * and `TryFill` updates that badge or does nothing while there is none. `Deactivate` lowers the
 * flag and returns the badge to its pool.
 */
#include "game/ui/rows/UIDestination.h"

#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "framework/addons/Extensions.h"
#include "game/ui/widgets/Labels.h"

#include <QMetaEnum>

#include <algorithm>
#include <string>

namespace tamzo::UI {

namespace {
QPointF ToPoint(const GameData::FloatPair& pair)
{
    return {pair.x, pair.y};
}
} // namespace

void UIDestination::SetInfo(const GameData::DestinationSO& destination, DestinationType type,
    Engine::Callback<DestinationType> onClick, bool unlocked)
{
    _onClick = std::move(onClick);
    _destinationType = type;
    _active = true;
    emit destinationChanged();
    // A locked pin keeps whatever position, caption and colours it had before; hiding it below
    // keeps those old values off the map.
    if (unlocked) {
        Engine::RectTransform(_rectTransform).SetLocalPosition(ToPoint(destination.Position));
        Engine::RectTransform(Point).SetLocalPosition(ToPoint(destination.PointPosition));
        const QColor color = Addons::Extensions::ToQColor(destination.Color);
        if (_nameTmp) {
            _nameTmp->SetColor(color);
            _nameTmp->SetCaption(QString::fromStdString(destination.Name.ToText()));
        }
        if (Button)
            Button->InteractableTextColors = {color, _notInteractableColor};
    }
    if (_rectTransform)
        _rectTransform->setVisible(unlocked);
}

void UIDestination::InitializeFillAmount(const GameData::DestinationSO& destination)
{
    // Either a picture or a fill level earns a badge; the pin goes without one when both are
    // missing.
    if (destination.Sprite.IsEmpty() && !destination.HasFillAmount)
        return;
    if (!_uiImageWithFillPrefab || !_rectTransform)
        return;
    _badgeItem = _uiImageWithFillPrefab->Spawn(_rectTransform);
    if (!_badgeItem)
        return;
    // The component may be the spawned item itself or sit somewhere among its children, so both
    // are tried.
    _uiImageWithFill = qobject_cast<UIImageWithFill*>(_badgeItem.data());
    if (!_uiImageWithFill)
        _uiImageWithFill = _badgeItem->findChild<UIImageWithFill*>();
    if (!_uiImageWithFill) {
        Engine::Log::Error("UIDestination: the badge holds no UIImageWithFill");
        // The unusable badge goes straight back, and the cleared pointer keeps `Deactivate` from
        // despawning it a second time.
        _uiImageWithFillPrefab->Despawn(_badgeItem);
        _badgeItem = nullptr;
        return;
    }
    _uiImageWithFill->SetSprite(ArtUrl(destination.Sprite));
    const std::string name = Localized(QString::fromStdString(destination.Name.ToText()));
    // Each line break in the translated name lifts the badge by another 20: one line gives 20 * 1
    // + 20 = 40, two lines give 60. An empty name counts as one line.
    const auto lines = static_cast<qreal>(std::count(name.begin(), name.end(), '\n') + 1);
    Engine::RectTransform(_badgeItem).SetLocalPosition({0.0, 20.0 * lines + 20.0});
    if (_uiImageWithFill->Fill)
        _uiImageWithFill->Fill->setVisible(destination.HasFillAmount);
}

void UIDestination::TryFill(float fill, bool canShow)
{
    if (!_uiImageWithFill)
        return;
    _uiImageWithFill->SetFill(fill);
    if (_uiImageWithFill->Fill)
        _uiImageWithFill->Fill->setVisible(canShow);
}

QString UIDestination::DestinationName() const
{
    // `_destinationType` keeps its last value after parking, so `_active` has to be checked first.
    if (!_active)
        return {};
    return QString::fromLatin1(
        QMetaEnum::fromType<DestinationType>().valueToKey(static_cast<int>(_destinationType)));
}

void UIDestination::Click()
{
    if (_onClick)
        _onClick(_destinationType);
}

void UIDestination::Deactivate()
{
    _onClick.Reset();
    _active = false;
    // Emitted after the flag drops, so bindings that read again get -1 and an empty name.
    emit destinationChanged();
    if (_badgeItem && _uiImageWithFillPrefab)
        _uiImageWithFillPrefab->Despawn(_badgeItem);
    _badgeItem = nullptr;
    _uiImageWithFill = nullptr;
}

} // namespace tamzo::UI
