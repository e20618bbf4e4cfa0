#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Label.h"
#include "engine/scene/ObjectPool.h"
#include "game/model/config/DestinationSO.h"
#include "game/ui/widgets/UIImageWithFill.h"
#include "game/ui/widgets/UITextButton.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>

namespace tamzo::UI {

/// A pin on a district's map: a place the character can walk to, with its name, the button that
/// chooses it, the point where walks and the "you are here" mark aim, and, for a place that has a
/// picture or a fill level, a small badge above it that shows how full a trash can is.
class UIDestination : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// The pin itself: it is placed on the map by the place's position.
    Q_PROPERTY(QQuickItem* rectTransform MEMBER _rectTransform REQUIRED)
    Q_PROPERTY(tamzo::Engine::Label* nameTmp MEMBER _nameTmp REQUIRED)
    /// Makes the badges; each holds a `UIImageWithFill`.
    Q_PROPERTY(tamzo::Engine::ObjectPool* uiImageWithFillPrefab MEMBER _uiImageWithFillPrefab REQUIRED)
    Q_PROPERTY(QColor notInteractableColor MEMBER _notInteractableColor REQUIRED)
    Q_PROPERTY(tamzo::UI::UITextButton* button MEMBER Button REQUIRED)
    Q_PROPERTY(QQuickItem* point MEMBER Point REQUIRED)
    /// The place this pin stands for, by its number; -1 while the pin is parked.
    Q_PROPERTY(int destinationType READ DestinationNumber NOTIFY destinationChanged)
    /// The place's name as the content spells it ("Canteen"); "" while the pin is parked.
    Q_PROPERTY(QString destinationName READ DestinationName NOTIFY destinationChanged)

public:
    using DestinationType = GameData::DestinationSO::DestinationType;

    using Behaviour::Behaviour;

    /// Fills the pin for `destination`; a locked place's pin stays hidden.
    void SetInfo(const GameData::DestinationSO& destination, DestinationType type,
        Engine::Callback<DestinationType> onClick, bool unlocked);
    /// Adds the badge of a place with a picture or a fill level, above its name.
    void InitializeFillAmount(const GameData::DestinationSO& destination);
    /// Shows `fill` on the badge, with its ring only when `canShow`.
    void TryFill(float fill, bool canShow);
    /// Forgets the click and gives the badge back, before the pin itself is parked.
    void Deactivate();
    /// Bound to the pin's button.
    Q_INVOKABLE void Click();

    [[nodiscard]] DestinationType Type() const { return _destinationType; }
    [[nodiscard]] int DestinationNumber() const { return _active ? static_cast<int>(_destinationType) : -1; }
    [[nodiscard]] QString DestinationName() const;
    /// The badge, while the pin has one.
    [[nodiscard]] UIImageWithFill* Badge() const { return _uiImageWithFill; }

    QPointer<UITextButton> Button;
    QPointer<QQuickItem> Point;

signals:
    void destinationChanged();

private:
    QPointer<UIImageWithFill> _uiImageWithFill;
    QPointer<QQuickItem> _badgeItem;
    Engine::Callback<DestinationType> _onClick;
    DestinationType _destinationType = DestinationType::VadorarezadeShop;
    bool _active = false;
    QPointer<QQuickItem> _rectTransform;
    QPointer<Engine::Label> _nameTmp;
    QPointer<Engine::ObjectPool> _uiImageWithFillPrefab;
    QColor _notInteractableColor;
};

} // namespace tamzo::UI
