#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "game/model/config/SkillSO.h"
#include "game/model/config/SkillsDictSO.h"
#include "game/model/save/SlotSave.h"
#include "game/model/world/PanelsHandler.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <tsl/ordered_map.h>

namespace tamzo::Animations {
class PanelAnimator;
}
namespace tamzo::Analytics {
class FirebaseAnalyticsSender;
}
namespace tamzo::Engine {
class FilledImage;
}
namespace tamzo::UI {
class UISkill;
class UIVignetteEffect;
} // namespace tamzo::UI

namespace tamzo::Gameplay {

class OpenConfirmActionTrigger;

/// The skills panel, and what skill points do in play.
///
/// Each point of Tempering takes 3% off every loss of health and each of Survival 3% off every loss of
/// satiety. A skill at its top unlocks its final ability: a second wind (Survival), adrenaline
/// (Tempering), or, for Tenacity, cheerfulness that drains the slower the emptier the bag is.
class Skills : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    Q_MOC_INCLUDE("engine/scene/FilledImage.h")
    Q_MOC_INCLUDE("game/simulation/actions/triggers/OpenConfirmActionTrigger.h")
    Q_MOC_INCLUDE("game/ui/analytics/FirebaseAnalyticsSender.h")
    Q_MOC_INCLUDE("game/ui/effects/UIVignetteEffect.h")
    Q_MOC_INCLUDE("game/ui/services/PanelAnimator.h")
    Q_PROPERTY(tamzo::Animations::PanelAnimator* skillsAnimator MEMBER _skillsAnimator REQUIRED)
    Q_PROPERTY(tamzo::Animations::PanelAnimator* infoAnimator MEMBER _infoAnimator REQUIRED)
    Q_PROPERTY(QQuickItem* infoBlur MEMBER _infoBlur REQUIRED)
    Q_PROPERTY(QQuickItem* skillPointsTmp MEMBER _skillPointsTmp REQUIRED)
    /// Skill name to its row.
    Q_PROPERTY(QVariantMap skills READ SkillRows WRITE SetSkillRows REQUIRED)
    Q_PROPERTY(tamzo::Engine::FilledImage* skillFill MEMBER _skillFill REQUIRED)
    Q_PROPERTY(QQuickItem* skillNameTmp MEMBER _skillNameTmp REQUIRED)
    Q_PROPERTY(QQuickItem* skillProgressTmp MEMBER _skillProgressTmp REQUIRED)
    Q_PROPERTY(QQuickItem* descriptionTmp MEMBER _descriptionTmp REQUIRED)
    Q_PROPERTY(QQuickItem* ultNameTmp MEMBER _ultNameTmp REQUIRED)
    Q_PROPERTY(QQuickItem* ultDescriptionTmp MEMBER _ultDescriptionTmp REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::OpenConfirmActionTrigger* confirmActionMaxLevel MEMBER _confirmActionMaxLevel
            REQUIRED)
    /// The pictures tinted in the shown skill's colour.
    Q_PROPERTY(QList<QQuickItem*> skillToColor MEMBER _skillToColor REQUIRED)
    Q_PROPERTY(tamzo::UI::UIVignetteEffect* vignetteEffect MEMBER _vignetteEffect REQUIRED)
    Q_PROPERTY(tamzo::Analytics::FirebaseAnalyticsSender* analyticsSender MEMBER _analyticsSender REQUIRED)
    Q_PROPERTY(bool infoActive READ InfoActive NOTIFY infoActiveChanged)

public:
    using Skill = GameData::SkillSO::Skill;

    /// Share of each loss that a point of Tempering (health) or Survival (satiety) takes away.
    static constexpr float REDUCTION_PER_POINT = 0.03F;
    /// Share of the cheerfulness loss that each free place of the bag takes away once Tenacity is full.
    static constexpr float TENACITY_PER_FREE_PLACE = 0.1F;
    /// How much brighter than the skill's colour its card's gauge is.
    static constexpr float FILL_BRIGHTER = 1.35F;

    explicit Skills(QObject* parent = nullptr);
    ~Skills() override;

    void Initialize() override;

    Q_INVOKABLE void Open();
    /// Closes the card when it is open, else the panel.
    Q_INVOKABLE void Close();
    Q_INVOKABLE void StopVignetteEffect();
    /// The row's buttons: the skill's card, and a point spent on it.
    Q_INVOKABLE void OpenInfo(tamzo::GameData::SkillSO::Skill skill);
    Q_INVOKABLE void AddPoint(tamzo::GameData::SkillSO::Skill skill);

    [[nodiscard]] bool InfoActive() const { return _infoActive; }
    [[nodiscard]] QVariantMap SkillRows() const { return _authoredSkills; }
    void SetSkillRows(const QVariantMap& rows);

    Engine::Inject<Save::SlotSave> _save {this, "save"};
    Engine::Inject<PanelsHandler> _timeHandler {this, "timeHandler"};
    Engine::Inject<GameData::SkillsDictSO> _skillsDict {this, "skillsDict"};

signals:
    void infoActiveChanged();

private:
    [[nodiscard]] Player& GetPlayer() const { return *_save->Player; }
    [[nodiscard]] const GameData::SkillSO* FindSkill(Skill skill) const;
    void UpdateSkill(Skill skill, int points);
    void SkillPointsUpdated(int points);
    void OnSkillsChanged(Skill skill, int points);
    void SkillMaxLevelUnlocked(Skill skill);
    void ApplyTenacitySkill();
    void SendLevel(int level);
    void SetInfoActive(bool active);

    bool _infoActive = false;
    QPointer<Animations::PanelAnimator> _skillsAnimator;
    QPointer<Animations::PanelAnimator> _infoAnimator;
    QPointer<QQuickItem> _infoBlur;
    QPointer<QQuickItem> _skillPointsTmp;
    QVariantMap _authoredSkills;
    tsl::ordered_map<Skill, QPointer<UI::UISkill>> _skills;
    QPointer<Engine::FilledImage> _skillFill;
    QPointer<QQuickItem> _skillNameTmp;
    QPointer<QQuickItem> _skillProgressTmp;
    QPointer<QQuickItem> _descriptionTmp;
    QPointer<QQuickItem> _ultNameTmp;
    QPointer<QQuickItem> _ultDescriptionTmp;
    QPointer<OpenConfirmActionTrigger> _confirmActionMaxLevel;
    QList<QQuickItem*> _skillToColor;
    QPointer<UI::UIVignetteEffect> _vignetteEffect;
    QPointer<Analytics::FirebaseAnalyticsSender> _analyticsSender;
};

} // namespace tamzo::Gameplay
