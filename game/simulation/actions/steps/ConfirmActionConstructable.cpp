/*
 * Opens a question and suspends the step until the yes or no signal arrives, then answers with
 * that choice. Each run has its own Pending object, shared between the coroutine and both signal
 * handlers, while _task marks the latest run so that overlapping ones can be refused.
 */
#include "game/simulation/actions/steps/ConfirmActionConstructable.h"

#include "engine/core/Log.h"

namespace tamzo::Gameplay {

ConfirmActionConstructable::~ConfirmActionConstructable()
{
    if (_task) {
        QObject::disconnect(_task->Yes);
        QObject::disconnect(_task->No);
    }
}

void ConfirmActionConstructable::Build(
    GameTriggersConstructor* constructor, OpenConfirmActionTrigger* confirmActionTrigger)
{
    SetConstructor(constructor);
    _confirmActionTrigger = confirmActionTrigger;
}

void ConfirmActionConstructable::Pending::Finish(bool answer)
{
    if (Done.IsDone())
        return;
    QObject::disconnect(Yes);
    QObject::disconnect(No);
    // The answer must be stored before Complete, because the waiting coroutine reads it once it
    // resumes.
    Answer = answer;
    Done.Complete();
}

Engine::Task<bool> ConfirmActionConstructable::Trigger()
{
    if (!_confirmActionTrigger) {
        Engine::Log::Warning("ConfirmActionConstructable: no question to ask");
        co_return false;
    }
    if (_task != nullptr && !_task->Done.IsDone()) {
        Engine::Log::Warning(
            "ConfirmActionConstructable: a run is still waiting for its answer; this one fails");
        co_return false;
    }
    auto task = std::make_shared<Pending>();
    _task = task;
    _confirmActionTrigger->Trigger();
    task->Yes = connect(_confirmActionTrigger, &OpenConfirmActionTrigger::answerYesEvent, this,
        [task] { task->Finish(true); });
    task->No = connect(_confirmActionTrigger, &OpenConfirmActionTrigger::answerNoEvent, this,
        [task] { task->Finish(false); });
    co_await task->Done;
    // A new run may start as soon as Done is complete, even before this one resumes, so only a
    // _task that is still this run's own is cleared.
    if (_task == task)
        _task = nullptr;
    co_return task->Answer;
}

} // namespace tamzo::Gameplay
