#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "game/model/config/StudiesDictSO.h"
#include "game/model/save/SlotSave.h"
#include "game/model/world/PanelsHandler.h"
#include "game/ui/analytics/FirebaseAnalyticsSender.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariantMap>

namespace tamzo::Animations {
class PanelAnimator;
}
namespace tamzo::UI {
class UIStudyTip;
}

namespace tamzo::Gameplay {

/// The enrolment panel of a course: its name, colour and the enrol button, refused with the missing
/// requirement's text while the character's education falls short.
class StudyStart : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("game/ui/services/PanelAnimator.h")
    Q_PROPERTY(tamzo::Animations::PanelAnimator* panelAnimator MEMBER _panelAnimator)
    /// Level name ("School", ...) to the diary note it unlocks ("HowToStudy", ...).
    Q_PROPERTY(QVariantMap writesToUnlock MEMBER _writesToUnlock REQUIRED)
    Q_PROPERTY(QString startStudy MEMBER _startStudy REQUIRED)
    Q_MOC_INCLUDE("game/ui/rows/UIStudyTip.h")
    /// The tip cards, filled with the shown course's tips in order.
    Q_PROPERTY(QList<tamzo::UI::UIStudyTip*> tips MEMBER _tips)
    Q_PROPERTY(tamzo::Analytics::FirebaseAnalyticsSender* analyticsSender MEMBER _analyticsSender)
    Q_PROPERTY(bool isOpen READ IsOpen NOTIFY changed)
    Q_PROPERTY(QString studyName READ StudyName NOTIFY changed)
    Q_PROPERTY(QColor headerColor READ HeaderColor NOTIFY changed)
    Q_PROPERTY(QString startText READ StartText NOTIFY changed)
    Q_PROPERTY(bool startInteractable READ StartInteractable NOTIFY changed)
    Q_PROPERTY(int shownLevel READ ShownLevel NOTIFY changed)

public:
    using EducationType = GameData::StudySO::EducationType;

    explicit StudyStart(QObject* parent = nullptr);

    void Open(EducationType type);
    /// The level as a whole number, for scene bindings.
    Q_INVOKABLE void Open(int type) { Open(static_cast<EducationType>(type)); }
    Q_INVOKABLE void Enroll();
    Q_INVOKABLE void Close();

    [[nodiscard]] bool IsOpen() const { return _isOpen; }
    [[nodiscard]] QString StudyName() const { return _studyName; }
    [[nodiscard]] QColor HeaderColor() const { return _headerColor; }
    [[nodiscard]] QString StartText() const { return _startText; }
    [[nodiscard]] bool StartInteractable() const { return _startInteractable; }
    [[nodiscard]] int ShownLevel() const { return static_cast<int>(_shown); }

signals:
    void changed();

private:
    Engine::Inject<Save::SlotSave> _save {this, "save"};
    Engine::Inject<PanelsHandler> _timeHandler {this, "timeHandler"};
    QPointer<Animations::PanelAnimator> _panelAnimator;
    Engine::Inject<const GameData::StudiesDictSO> _studiesDict {this, "studiesDict"};
    QVariantMap _writesToUnlock;
    QString _startStudy;
    QList<UI::UIStudyTip*> _tips;
    QPointer<Analytics::FirebaseAnalyticsSender> _analyticsSender;
    bool _isOpen = false;
    EducationType _shown = EducationType::School;
    QString _studyName;
    QColor _headerColor;
    QString _startText;
    bool _startInteractable = false;
};

} // namespace tamzo::Gameplay
