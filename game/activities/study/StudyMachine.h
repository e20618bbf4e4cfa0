#pragma once

#include "engine/scene/Inject.h"
#include "engine/scene/State.h"
#include "engine/scene/StateMachine.h"
#include "game/model/character/StudyData.h"
#include "game/model/config/StudiesDictSO.h"
#include "game/model/config/StudySO.h"
#include "game/model/save/SlotSave.h"
#include "game/simulation/actions/GameTriggersConstructor.h"
#include "game/simulation/actions/steps/UpdateCharacterPropertyConstructable.h"

#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <tsl/ordered_map.h>

#include <vector>

namespace tamzo::Gameplay {

class Movement;
class ShowMessageTrigger;

/// The study screen: the enrolment buttons while no course runs and, during a course, the buttons of the
/// stage's study actions with their sequences and the stage's progress rings. It changes no study value
/// itself; its buttons' sequences do, and `Study` moves it from stage to stage.
class StudyMachine : public Engine::StateMachine<StudyData::StudyStage>
{
    Q_OBJECT
    QML_ELEMENT
    /// Action name ("GoToStudy", ...) to the runner its button starts.
    Q_PROPERTY(QVariantMap actionButtons READ ActionButtonsMap WRITE SetActionButtonsMap REQUIRED)
    Q_PROPERTY(QString studyWillBeTomorrow MEMBER _studyWillBeTomorrow REQUIRED)
    Q_PROPERTY(QString skips MEMBER _skips REQUIRED)
    Q_PROPERTY(QString daysAbbreviation MEMBER _daysAbbreviation REQUIRED)
    Q_MOC_INCLUDE("game/activities/map/Movement.h")
    Q_MOC_INCLUDE("game/simulation/actions/triggers/ShowMessageTrigger.h")
    /// Where the actions' comments go.
    Q_PROPERTY(tamzo::Gameplay::ShowMessageTrigger* showMessage MEMBER _showMessage)
    /// The walk to the place an action needs; without it the action is done where the character is.
    Q_PROPERTY(tamzo::Gameplay::Movement* movement MEMBER _movement)
    /// Level name to `{visible, interactable, label}`.
    Q_PROPERTY(QVariantMap enrollButtons READ EnrollButtons NOTIFY changed)
    /// Action name to `{visible, interactable, label}`.
    Q_PROPERTY(QVariantMap actions READ Actions NOTIFY changed)
    /// Ring name to `{visible, amount, caption}`.
    Q_PROPERTY(QVariantMap progresses READ Progresses NOTIFY changed)

public:
    using StudyStage = StudyData::StudyStage;
    using StudyAction = GameData::StudySO::StudyAction;
    using EducationType = GameData::StudySO::EducationType;

    enum class ProgressType
    {
        General = 0,
        Visits = 1,
        Skips = 2,
        IntermediateWork = 3,
    };
    Q_ENUM(ProgressType)

    struct ButtonView
    {
        bool Visible = false;
        bool Interactable = false;
        QString Label;
    };
    struct ProgressView
    {
        bool Visible = false;
        float Amount = 0.0F;
        QString Caption;
    };

    class NoneState : public Engine::State<StudyMachine, StudyStage>
    {
    public:
        explicit NoneState(StudyMachine& machine)
            : State(machine, StudyStage::None)
        { }
        void OnEnter() override;
    };
    class DayBeforeStudyState : public Engine::State<StudyMachine, StudyStage>
    {
    public:
        explicit DayBeforeStudyState(StudyMachine& machine)
            : State(machine, StudyStage::DayBeforeStudy)
        { }
        void OnEnter() override;
    };
    class StudyState : public Engine::State<StudyMachine, StudyStage>
    {
    public:
        explicit StudyState(StudyMachine& machine)
            : State(machine, StudyStage::Study)
        { }
        void OnEnter() override;
    };
    class IntermediateWorkState : public Engine::State<StudyMachine, StudyStage>
    {
    public:
        explicit IntermediateWorkState(StudyMachine& machine)
            : State(machine, StudyStage::IntermediateWork)
        { }
        void OnEnter() override;
    };
    class LastExamState : public Engine::State<StudyMachine, StudyStage>
    {
    public:
        explicit LastExamState(StudyMachine& machine)
            : State(machine, StudyStage::LastExam)
        { }
        void OnEnter() override;
    };

    explicit StudyMachine(QObject* parent = nullptr);

    /// The course being studied (the level above the education while a course runs).
    [[nodiscard]] const GameData::StudySO* LearningStudySO() const;

    void SetupActionButtonsLogic();
    void SetupActionButtons(const std::vector<StudyAction>& actions);
    void SetupProgresses(const std::vector<ProgressType>& kinds);

    [[nodiscard]] const ButtonView& EnrollButton(EducationType level) const { return _enroll.at(level); }
    [[nodiscard]] const ButtonView& ActionButton(StudyAction action) const { return _actionViews.at(action); }
    [[nodiscard]] const ProgressView& Progress(ProgressType kind) const { return _progressViews.at(kind); }

    [[nodiscard]] QVariantMap ActionButtonsMap() const;
    void SetActionButtonsMap(const QVariantMap& map);
    [[nodiscard]] QVariantMap EnrollButtons() const;
    [[nodiscard]] QVariantMap Actions() const;
    [[nodiscard]] QVariantMap Progresses() const;

signals:
    void changed();

protected:
    bool OnAnyStateExit() override;

private:
    void DisableAll();
    [[nodiscard]] StudyData& Data() const { return *_save->Player->Study; }

    tsl::ordered_map<StudyAction, UpdateCharacterPropertyConstructable::Property> _constructorStudyPropertys;
    Engine::Inject<Save::SlotSave> _save {this, "save"};
    Engine::Inject<const GameData::StudiesDictSO> _studiesDictSO {this, "studiesDict"};
    tsl::ordered_map<StudyAction, QPointer<GameTriggersConstructor>> _actionButtons;
    tsl::ordered_map<EducationType, ButtonView> _enroll;
    tsl::ordered_map<StudyAction, ButtonView> _actionViews;
    tsl::ordered_map<ProgressType, ProgressView> _progressViews;
    QPointer<ShowMessageTrigger> _showMessage;
    QPointer<Movement> _movement;
    QString _studyWillBeTomorrow;
    QString _skips;
    QString _daysAbbreviation;
};

} // namespace tamzo::Gameplay
