#pragma once

#include "engine/core/Lifetime.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "game/activities/study/StudyMachine.h"
#include "game/model/config/StudiesDictSO.h"
#include "game/model/save/SlotSave.h"
#include "game/ui/analytics/FirebaseAnalyticsSender.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tamzo::Gameplay {

class Expelled;
class OpenConfirmActionTrigger;

/// The character's courses day by day: skips, intermediate works, the last exam and how a course ends.
class Study : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    QML_ELEMENT
    Q_MOC_INCLUDE("game/activities/study/Expelled.h")
    Q_MOC_INCLUDE("game/simulation/actions/triggers/OpenConfirmActionTrigger.h")
    /// The result dialogs; each takes the course's text before it opens.
    Q_PROPERTY(tamzo::Gameplay::OpenConfirmActionTrigger* examGoodConfirm MEMBER _examGoodConfirm)
    Q_PROPERTY(tamzo::Gameplay::OpenConfirmActionTrigger* examBadConfirm MEMBER _examBadConfirm)
    Q_PROPERTY(tamzo::Gameplay::StudyMachine* machine MEMBER _machine REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::Expelled* expelled MEMBER _expelled)
    Q_PROPERTY(tamzo::Analytics::FirebaseAnalyticsSender* analyticsSender MEMBER _analyticsSender)
    /// Outcome name ("Debt", "Skips", "Release", "IntermediateWorkFailed") to the letter's "header|text".
    Q_PROPERTY(QVariantMap expelledDescriptions MEMBER _expelledDescriptions REQUIRED)
    Q_PROPERTY(QString educationName READ EducationName NOTIFY educationChanged)
    Q_PROPERTY(QColor educationColor READ EducationColor NOTIFY educationChanged)

public:
    using StudyStage = StudyData::StudyStage;
    using EducationType = GameData::StudySO::EducationType;

    enum class ExpelledReason
    {
        Debt = 0,
        Skips = 1,
        Release = 2,
        IntermediateWorkFailed = 3,
    };
    Q_ENUM(ExpelledReason)

    explicit Study(QObject* parent = nullptr);
    ~Study() override;

    void Initialize() override;
    /// Opens the letter of the last course end; nothing while a course runs.
    Q_INVOKABLE void ShowDeduction();

    [[nodiscard]] QString EducationName() const { return _educationName; }
    [[nodiscard]] QColor EducationColor() const { return _educationColor; }
    [[nodiscard]] ExpelledReason Reason() const { return _reason; }

signals:
    void educationChanged();
    /// The passed exam's dialog, with its text.
    void examGoodEvent(const QString& text);
    /// The dialog of a failed exam or intermediate work, with its text.
    void examBadEvent(const QString& text);

private:
    void OnDayChanged(int day);
    void StudyOver(ExpelledReason reason);
    void UpdateTitle();
    static void Ask(OpenConfirmActionTrigger* dialog, const GameData::LocalizedText& text);
    void Send(const std::string& event, const std::string& parameter);
    [[nodiscard]] const GameData::StudySO* LearningStudy() const { return _machine->LearningStudySO(); }
    [[nodiscard]] StudyData& Data() const { return *_save->Player->Study; }

    Engine::Inject<Save::SlotSave> _save {this, "save"};
    Engine::Inject<const GameData::StudiesDictSO> _studiesDictSO {this, "studiesDict"};
    ExpelledReason _reason = ExpelledReason::Debt;
    /// The course that ended last, whose head signs the letter.
    std::optional<EducationType> _endedCourse;
    QPointer<Expelled> _expelled;
    QPointer<OpenConfirmActionTrigger> _examGoodConfirm;
    QPointer<OpenConfirmActionTrigger> _examBadConfirm;
    QPointer<StudyMachine> _machine;
    QPointer<Analytics::FirebaseAnalyticsSender> _analyticsSender;
    QVariantMap _expelledDescriptions;
    QString _educationName;
    QColor _educationColor;
    Engine::Subscription _localeSubscription;
};

} // namespace tamzo::Gameplay
