#include "game/activities/jobs/JobStart.h"

#include "engine/scene/SceneLog.h"
#include "framework/localization/LocalizationManager.h"
#include "game/simulation/actions/triggers/ShowMessageTrigger.h"
#include "game/ui/services/PanelAnimator.h"

namespace tamzo::Gameplay {

namespace {
using Texts = tamzo::Localization::LocalizationManager;

QString Text(const QString& reference)
{
    return QString::fromStdString(Texts::GetString(reference.toStdString()));
}
} // namespace

JobStart::JobStart(QObject* parent)
    : Behaviour(parent)
{ }

JobStart::~JobStart() = default;

void JobStart::Open(FullJobType type)
{
    const auto found = _jobs->FullTime.find(type);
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
    if (_panelAnimator)
        _panelAnimator->Open();

    const auto parts = Texts::GetStringsBySpliting(job.Info.ToText());
    _jobName = parts.empty() ? QString() : QString::fromStdString(parts[0]);
    _jobDescription = parts.size() < 2 ? QString() : QString::fromStdString(parts[1]);

    // The contract states the pay of the job's level, without the reputation's bonus.
    const auto& data = *_save->Player->Job;
    const auto leveling = data.FullJobLevels.TryGet(type);
    const int level = leveling ? leveling.value()->Level.Value() : 0;
    const int salary = level > 0 && level < static_cast<int>(job.Levels.size())
        ? job.Levels[static_cast<std::size_t>(level)].Salary
        : job.StartSalary;
    const int difficulty = static_cast<int>(job.Difficulty());
    _jobTerms = Text(_visits) + ": " + QString::number(job.Visits) + "\n" + Text(_difficulty) + ": "
        + Text(_difficultysToEnum.value(difficulty)) + "\n" + Text(_salary) + ": " + QString::number(salary)
        + " " + Text(_money);

    _cancelInteractable = true;
    if (data.IsWorking.Value() && data.ActiveJob.Value() == type) {
        _signing.ShowSigned(_writeSprites.value(0));
        _signatureInteractable = false;
        _confirmInteractable = true;
        _confirmText = Text(_quitJob);
    } else {
        _confirmInteractable = false;
        _confirmText = Text(_setWrite);
        _signatureInteractable = true;
        _signing.Clear();
    }
    _timeHandler->Add(0.0F);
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
    if (_panelAnimator)
        _panelAnimator->Close();
    _timeHandler->Pop(objectName().toStdString());
    emit changed();
}

} // namespace tamzo::Gameplay
