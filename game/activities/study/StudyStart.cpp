/*
 * Fills the enrolment panel for one course level and starts the course when the player enrols.
 * `Open` reads the course from the content and the education from the save into plain fields,
 * which the getters return and a single `changed` signal publishes. `Enroll` writes to the save
 * and leaves the panel as it is, since hiding it is the work of `Close`.
 */
#include "game/activities/study/StudyStart.h"

#include "engine/scene/SceneLog.h"
#include "framework/localization/LocalizationManager.h"
#include "game/model/character/WriteData.h"
#include "game/model/config/WriteSO.h"
#include "game/ui/analytics/FirebaseAnalyticsSender.h"
#include "game/ui/rows/UIStudyTip.h"
#include "game/ui/services/PanelAnimator.h"
#include "game/ui/services/PausingPanel.h"
#include "game/ui/widgets/Texts.h"

#include <QMetaEnum>

namespace tamzo::Gameplay {

StudyStart::StudyStart(QObject* parent)
    : Behaviour(parent)
{ }

void StudyStart::Open(EducationType type)
{
    // The lookup comes before any field is touched, so an unknown level is logged and the panel
    // keeps its previous state.
    const auto found = _studiesDict->Studies.find(type);
    if (found == _studiesDict->Studies.end()) {
        Engine::SceneLog::Fault(this,
            QStringLiteral("%1: no course of level %2 in the content")
                .arg(Engine::SceneLog::Describe(this))
                .arg(static_cast<int>(type)));
        return;
    }
    const auto& course = found->second;
    _shown = type;
    _isOpen = true;
    UI::OpenPausing(_panelAnimator, _timeHandler.get());
    _studyName = UI::Text(course.Enroll);
    _headerColor = QColor::fromRgbF(course.Color.r, course.Color.g, course.Color.b, course.Color.a);
    // The index counts card slots, not filled cards: with a null second card, the third still gets
    // tip 2.
    int tip = 0;
    for (UI::UIStudyTip* card : _tips) {
        if (card != nullptr)
            card->SetInfo(course, tip);
        ++tip;
    }
    _startText = QString::fromStdString(
        tamzo::Localization::LocalizationManager::GetString(_startStudy.toStdString()));
    _startInteractable = true;
    const auto education = _save->Player->Study->Education.Value();
    // The first unmet requirement in the content's order supplies the button's text, and later
    // ones are not looked at. An education equal to the required level passes.
    for (const auto& requirement : course.Requirements) {
        if (requirement.Type > education) {
            _startText = UI::Text(requirement.FinishOtherStudy);
            _startInteractable = false;
            break;
        }
    }
    emit changed();
}

void StudyStart::Enroll()
{
    auto& player = *_save->Player;
    // Every course counts its own study days, so its intermediate works fall on the days it names.
    player.Study->Days = 0;
    // Set after `Days` is zeroed, so whatever reacts to the new stage already finds the count at
    // 0.
    player.Study->Stage.Set(StudyData::StudyStage::DayBeforeStudy);
    const auto learning = player.Study->LearningEducation();
    const QString level
        = QString::fromLatin1(QMetaEnum::fromType<EducationType>().valueToKey(static_cast<int>(learning)));
    // The scene's map is keyed by the enumerator's name, so a level without an entry simply
    // unlocks no note.
    if (_writesToUnlock.contains(level)) {
        bool known = false;
        const int write = QMetaEnum::fromType<GameData::WriteSO::WriteType>().keyToValue(
            _writesToUnlock.value(level).toString().toLatin1().constData(), &known);
        const auto type = static_cast<GameData::WriteSO::WriteType>(write);
        // `keyToValue` clears `known` when the scene names no existing note, and the cast number
        // is then not used. A note the player already has keeps its `WriteData` instead of being
        // replaced by a new one.
        if (known && !player.Writes.ContainsKey(type))
            player.Writes.Add(type, std::make_shared<WriteData>());
    }
    if (_analyticsSender)
        _analyticsSender->Send("study_applied",
            std::vector<Engine::AnalyticsParameter> {{"study_name", level.toLower().toStdString()}});
}

void StudyStart::Close()
{
    _isOpen = false;
    UI::ClosePausing(_panelAnimator, _timeHandler.get(), *this);
    emit changed();
}

} // namespace tamzo::Gameplay
