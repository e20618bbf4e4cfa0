/*
 * Fills a contract panel from the job table and the player's saved job, then carries out signing,
 * quitting and closing. Open puts all the shown values in place before it emits changed, so
 * bindings read a complete contract. SetSignature signs for whichever job the last successful Open
 * stored, while QuitJob works on the save alone and then goes through Close.
 */
#include "game/activities/jobs/JobStart.h"

#include "engine/scene/SceneLog.h"
#include "framework/localization/LocalizationManager.h"
#include "game/simulation/actions/triggers/ShowMessageTrigger.h"
#include "game/ui/services/PanelAnimator.h"
#include "game/ui/services/PausingPanel.h"
#include "game/ui/widgets/Texts.h"

namespace tamzo::Gameplay {

namespace {
using Texts = tamzo::Localization::LocalizationManager;

} // namespace

JobStart::JobStart(QObject* parent)
    : Behaviour(parent)
{ }

JobStart::~JobStart() = default;

void JobStart::Open(FullJobType type)
{
    const auto found = _jobs->FullTime.find(type);
    // A job missing from the table is reported and leaves the panel, its texts and the stored job
    // as they were.
    if (found == _jobs->FullTime.end()) {
        Engine::SceneLog::Fault(this,
            QStringLiteral("%1: no full-time job %2 in the content")
                .arg(Engine::SceneLog::Describe(this))
                .arg(static_cast<int>(type)));
        return;
    }
    const GameData::FullJobSO& job = found->second;
    _job = type;
    _isOpen = true;
    UI::OpenPausing(_panelAnimator, _timeHandler.get());

    const auto parts = Texts::GetStringsBySpliting(job.Info.ToText());
    _jobName = parts.empty() ? QString() : QString::fromStdString(parts[0]);
    _jobDescription = parts.size() < 2 ? QString() : QString::fromStdString(parts[1]);

    // The contract states the pay of the job's level, without the reputation's bonus.
    const auto& data = *_save->Player->Job;
    const auto leveling = data.FullJobLevels.TryGet(type);
    // A job without a level record counts as level 0. Level 0 and levels past the table pay
    // StartSalary: with five entries in Levels, level 3 pays Levels[3].Salary, while levels 0 and
    // 5 pay StartSalary.
    const int level = leveling ? leveling.value()->Level.Value() : 0;
    const int salary = level > 0 && level < static_cast<int>(job.Levels.size())
        ? job.Levels[static_cast<std::size_t>(level)].Salary
        : job.StartSalary;
    const int difficulty = static_cast<int>(job.Difficulty());
    _jobTerms = UI::Text(_visits) + ": " + QString::number(job.Visits) + "\n" + UI::Text(_difficulty) + ": "
        + UI::Text(_difficultysToEnum.value(difficulty)) + "\n" + UI::Text(_salary) + ": "
        + QString::number(salary) + " " + UI::Text(_money);

    _cancelInteractable = true;
    // ActiveJob alone does not prove that the job is held, because QuitJob clears IsWorking and
    // leaves ActiveJob unchanged.
    if (data.IsWorking.Value() && data.ActiveJob.Value() == type) {
        _signing.ShowSigned(_writeSprites.value(0));
        _signatureInteractable = false;
        _confirmInteractable = true;
        _confirmText = UI::Text(_quitJob);
    } else {
        _confirmInteractable = false;
        _confirmText = UI::Text(_setWrite);
        _signatureInteractable = true;
        _signing.Clear();
    }
    emit changed();
}

void JobStart::OpenActiveJob()
{
    Open(_save->Player->Job->ActiveJob.Value());
}

void JobStart::SetSignature()
{
    auto& data = *_save->Player->Job;
    if (data.IsWorking.Value()) {
        if (_showMessage)
            _showMessage->Trigger(ShowMessageTrigger::MessageType::Adaptive,
                Texts::GetRandomStringBySpliting(_alreadyWorking.toStdString()));
        return;
    }
    _signatureInteractable = false;
    _cancelInteractable = false;
    // SetJob runs before the animation starts, so the save has been told of the job by the time
    // signedEvent is emitted.
    data.SetJob(_job);
    _signing.Sign(_writeSprites, _animationDelay, [this] {
        emit changed();
        emit signedEvent();
    });
    emit changed();
}

void JobStart::QuitJob()
{
    auto& data = *_save->Player->Job;
    data.IsWorking.Set(false);
    data.Visits.Set(0);
    Close();
}

void JobStart::Close()
{
    _isOpen = false;
    UI::ClosePausing(_panelAnimator, _timeHandler.get(), *this);
    emit changed();
}

} // namespace tamzo::Gameplay
