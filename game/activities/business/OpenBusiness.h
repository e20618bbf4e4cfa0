#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "game/model/config/BuisnessDictSO.h"
#include "game/model/config/ReputationsDictSO.h"
#include "game/model/save/SlotSave.h"
#include "game/model/world/PanelsHandler.h"
#include "game/ui/effects/UIOneShotEffect.h"
#include "game/ui/services/CenterText.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tamzo::Animations {
class PanelAnimator;
}
namespace tamzo::Analytics {
class FirebaseAnalyticsSender;
}
namespace tamzo::UI {
class UITextButton;
} // namespace tamzo::UI

namespace tamzo::Gameplay {

class ShowMessageTrigger;

/// The panel of one business: its level, what it asks, the expected income, tax, expenses and revenue,
/// and the main button that opens it, upgrades it or pays its debt; and closing it for good.
class OpenBusiness : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("game/simulation/actions/triggers/ShowMessageTrigger.h")
    Q_MOC_INCLUDE("game/ui/analytics/FirebaseAnalyticsSender.h")
    Q_MOC_INCLUDE("game/ui/services/PanelAnimator.h")
    Q_MOC_INCLUDE("game/ui/widgets/UITextButton.h")
    Q_PROPERTY(tamzo::Animations::PanelAnimator* panelAnimator MEMBER _panelAnimator REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::ShowMessageTrigger* messageTrigger MEMBER _messageTrigger REQUIRED)
    /// Fraction name to "Table/key" of the words "with the ..." (kept for the scene; no rule reads it).
    Q_PROPERTY(QVariantMap withFraction MEMBER _withFraction)
    Q_PROPERTY(QQuickItem* infoColor MEMBER _infoColor REQUIRED)
    Q_PROPERTY(QQuickItem* infoColorDark MEMBER _infoColorDark REQUIRED)
    Q_PROPERTY(QQuickItem* reputationCircle MEMBER _reputationCircle REQUIRED)
    Q_PROPERTY(QQuickItem* businessNameTmp MEMBER _businessNameTmp REQUIRED)
    Q_PROPERTY(QQuickItem* businessStatusTmp MEMBER _businessStatusTmp REQUIRED)
    Q_PROPERTY(QQuickItem* reputationRequiredTmp MEMBER _reputationRequiredTmp REQUIRED)
    Q_PROPERTY(QQuickItem* businessLevelTmp MEMBER _businessLevelTmp REQUIRED)
    Q_PROPERTY(QQuickItem* reportTmp MEMBER _reportTmp REQUIRED)
    Q_PROPERTY(QString reputationRequiredStr MEMBER _reputationRequiredStr REQUIRED)
    Q_PROPERTY(QString buisnessLevel MEMBER _buisnessLevel REQUIRED)
    Q_PROPERTY(QString estimatedProfit MEMBER _estimatedProfit REQUIRED)
    Q_PROPERTY(QString income MEMBER _income REQUIRED)
    Q_PROPERTY(QString tax MEMBER _tax REQUIRED)
    Q_PROPERTY(QString expenses MEMBER _expenses REQUIRED)
    Q_PROPERTY(QString revenue MEMBER _revenue REQUIRED)
    Q_PROPERTY(QString currency MEMBER _currency REQUIRED)
    Q_PROPERTY(QString status MEMBER _status REQUIRED)
    Q_PROPERTY(QString opened MEMBER _opened REQUIRED)
    Q_PROPERTY(QString notOpened MEMBER _notOpened REQUIRED)
    Q_PROPERTY(QString inDebt MEMBER _inDebt REQUIRED)
    Q_PROPERTY(QString openBuisness MEMBER _openBuisness REQUIRED)
    Q_PROPERTY(QString upgradeBuisness MEMBER _upgradeBuisness REQUIRED)
    Q_PROPERTY(QString payDebt MEMBER _payDebt REQUIRED)
    Q_PROPERTY(QString notEnoughMoney MEMBER _notEnoughMoney REQUIRED)
    Q_PROPERTY(QString notEnoughReputation MEMBER _notEnoughReputation REQUIRED)
    Q_PROPERTY(QString maxLevel MEMBER _maxLevel REQUIRED)
    Q_PROPERTY(QString youClosedBuisness MEMBER _youClosedBuisness REQUIRED)
    Q_PROPERTY(QString repaid MEMBER _repaid REQUIRED)
    Q_PROPERTY(tamzo::UI::UITextButton* openBuisnessButton MEMBER _openBuisnessButton REQUIRED)
    Q_PROPERTY(tamzo::UI::UITextButton* closeBuisnessButton MEMBER _closeBuisnessButton REQUIRED)
    Q_PROPERTY(tamzo::UI::UITextButton* infoBuisnessButton MEMBER _infoBuisnessButton REQUIRED)
    Q_PROPERTY(tamzo::Analytics::FirebaseAnalyticsSender* analyticsSender MEMBER _analyticsSender REQUIRED)
    /// The fraction of the business shown, by name: what its face is called.
    Q_PROPERTY(QString fractionName READ FractionName NOTIFY shownChanged)

public:
    using ReputationType = GameData::ReputationSO::ReputationType;
    using BuisnessType = GameData::BuisnessSO::BuisnessType;

    /// What the main button does now, and why it cannot when it cannot.
    enum class MainAction
    {
        Open,
        Upgrade,
        PayDebt,
        MaxLevel,
        NotEnoughReputation,
        NotEnoughMoney,
    };
    Q_ENUM(MainAction)

    /// The top level of a business.
    static constexpr int MAX_LEVEL = 10;
    /// Business reputation lost by closing a business.
    static constexpr float CLOSE_REPUTATION = 0.1F;

    explicit OpenBusiness(QObject* parent = nullptr);
    ~OpenBusiness() override;

    /// The main button of a business for the character as things stand. A debt is dealt with before
    /// anything else: a business at its top, or one the fraction has cooled to, can still pay what it owes.
    [[nodiscard]] static MainAction GetMainAction(const Player& player, const GameData::BuisnessSO& buisness,
        ReputationType fraction, BuisnessType type);
    [[nodiscard]] static bool IsInteractable(MainAction action)
    {
        return action == MainAction::Open || action == MainAction::Upgrade || action == MainAction::PayDebt;
    }

    /// Opens the panel of a business of a fraction.
    Q_INVOKABLE void Open(tamzo::GameData::ReputationSO::ReputationType fraction,
        tamzo::GameData::BuisnessSO::BuisnessType type);
    Q_INVOKABLE void OnOpenBusinessClick();
    Q_INVOKABLE void CloseBuisness();
    Q_INVOKABLE void Close();

    [[nodiscard]] MainAction CurrentAction() const;
    [[nodiscard]] QString FractionName() const;

signals:
    void shownChanged();

public:
    Engine::Inject<Save::SlotSave> _save {this, "save"};
    Engine::Inject<UI::UIOneShotEffect> _uiEffectsPlayer {this, "uiEffectsPlayer"};
    Engine::Inject<UI::CenterText> _centerText {this, "centerText"};
    Engine::Inject<PanelsHandler> _timeHandler {this, "timeHandler"};
    Engine::Inject<const GameData::BuisnessDictSO> _buisnessDictSO {this, "buisnessDictSO"};
    Engine::Inject<const GameData::ReputationsDictSO> _reputationsDictSO {this, "reputationsDictSO"};

protected:
    void Start() override;

private:
    [[nodiscard]] Player& GetPlayer() const { return *_save->Player; }
    [[nodiscard]] const GameData::BuisnessSO* Shown() const;
    void Fill();
    [[nodiscard]] std::string Report(const GameData::BuisnessSO& buisness, int level, float tax) const;
    void SetMainButton(const std::string& text, bool interactable);

    ReputationType _reputationType = ReputationType::Homeless;
    BuisnessType _buisnessType = BuisnessType::CollectingBottles;
    int _moneyRequired = 0;
    bool _isOpen = false;
    Engine::Subscription _localeChanged;

    QVariantMap _withFraction;
    QPointer<Animations::PanelAnimator> _panelAnimator;
    QPointer<ShowMessageTrigger> _messageTrigger;
    QPointer<QQuickItem> _infoColor;
    QPointer<QQuickItem> _infoColorDark;
    QPointer<QQuickItem> _reputationCircle;
    QPointer<QQuickItem> _businessNameTmp;
    QPointer<QQuickItem> _businessStatusTmp;
    QPointer<QQuickItem> _reputationRequiredTmp;
    QPointer<QQuickItem> _businessLevelTmp;
    QPointer<QQuickItem> _reportTmp;
    QString _reputationRequiredStr;
    QString _buisnessLevel;
    QString _estimatedProfit;
    QString _income;
    QString _tax;
    QString _expenses;
    QString _revenue;
    QString _currency;
    QString _status;
    QString _opened;
    QString _notOpened;
    QString _inDebt;
    QString _openBuisness;
    QString _upgradeBuisness;
    QString _payDebt;
    QString _notEnoughMoney;
    QString _notEnoughReputation;
    QString _maxLevel;
    QString _youClosedBuisness;
    QString _repaid;
    QPointer<UI::UITextButton> _openBuisnessButton;
    QPointer<UI::UITextButton> _closeBuisnessButton;
    QPointer<UI::UITextButton> _infoBuisnessButton;
    QPointer<Analytics::FirebaseAnalyticsSender> _analyticsSender;
};

} // namespace tamzo::Gameplay
