#pragma once

#include "engine/core/Task.h"
#include "game/simulation/actions/Constructable.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace tamzo::Gameplay {

class EventManager;

/// A story event's step in an answer's sequence: what the answer is meant to do to the event (turn the
/// page, end it, set a value, try a fight or a bribe). What those mean is not settled yet, so the step
/// keeps them as written, lets the run go on and adds nothing to a preview.
class EventConstructable : public Constructable
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("game/activities/story/EventManager.h")
    Q_PROPERTY(tamzo::Gameplay::EventManager* eventManager MEMBER _eventManager)

public:
    /// One thing the answer is meant to do.
    struct IEventAction
    {
        virtual ~IEventAction() = default;
    };
    struct VoidAction : IEventAction
    {
        enum class ActionType
        {
            SetNextPage = 0,
            EndEvent = 1,
        };
        ActionType Action = ActionType::SetNextPage;
    };
    struct IntAction : IEventAction
    {
        enum class ActionType
        {
            SetPage = 0,
            DamageWithEffect = 1,
        };
        ActionType Action = ActionType::SetPage;
        int Value = 0;
    };
    struct SetValueAction : IEventAction
    {
        QString Key;
        int Value = 0;
    };
    struct TryAction : IEventAction
    {
        enum class ActionType
        {
            TryFight = 0,
            TryRun = 1,
            TryBribe = 2,
            TryAuthority = 3,
            TryPresent = 4,
        };
        ActionType Action = ActionType::TryFight;
        int DamageOnFail = 0;
        bool ShowSpecialPages = false;
        int SuccessfulPage = 0;
        int FailedPage = 0;
    };
    using Actions = std::vector<std::shared_ptr<IEventAction>>;

    using Constructable::Constructable;

    void Build(GameTriggersConstructor* constructor, EventManager* eventManager);
    Engine::Task<bool> Trigger() override;
    TriggerSummary GetSummary() override { return {}; }

    [[nodiscard]] const Actions& GetActions() const { return _actions; }
    void SetActions(Actions actions) { _actions = std::move(actions); }

private:
    QPointer<EventManager> _eventManager;
    Actions _actions;
};

} // namespace tamzo::Gameplay
