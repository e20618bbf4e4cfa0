#pragma once

#include "engine/core/Task.h"
#include "game/simulation/actions/Constructable.h"
#include "game/simulation/actions/triggers/OpenConfirmActionTrigger.h"

#include <QPointer>

#include <memory>

namespace tamzo::Gameplay {

/// Asks the player through a question dialog and goes on only on yes.
///
/// One run waits at a time: a second run of the same step while the first still waits answers false at
/// once and leaves the first to its answer.
class ConfirmActionConstructable : public Constructable
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        tamzo::Gameplay::OpenConfirmActionTrigger* confirmActionTrigger MEMBER _confirmActionTrigger REQUIRED)

public:
    using Constructable::Constructable;
    ~ConfirmActionConstructable() override;

    void Build(GameTriggersConstructor* constructor, OpenConfirmActionTrigger* confirmActionTrigger);

    Engine::Task<bool> Trigger() override;
    TriggerSummary GetSummary() override { return {}; }

private:
    /// The answer awaited by one run.
    struct Pending
    {
        Engine::Completion Done;
        bool Answer = false;
        QMetaObject::Connection Yes;
        QMetaObject::Connection No;
        void Finish(bool answer);
    };

    std::shared_ptr<Pending> _task;
    QPointer<OpenConfirmActionTrigger> _confirmActionTrigger;
};

} // namespace tamzo::Gameplay
