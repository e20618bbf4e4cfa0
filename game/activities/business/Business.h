#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "game/activities/business/ReputationInfo.h"
#include "game/model/config/BuisnessDictSO.h"
#include "game/model/config/ReputationsDictSO.h"
#include "game/model/save/SlotSave.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <tsl/ordered_map.h>

namespace tamzo::Engine {
class ObjectPool;
}
namespace tamzo::UI {
class UIPlayer;
class UITextButton;
} // namespace tamzo::UI

namespace tamzo::Gameplay {

class Movement;
class OpenBusiness;
class OpenConfirmActionTrigger;

/// The business list: a button for each business of the homeless and the gopniks, shown once the
/// character is a sole proprietor and the fraction's reputation reaches it, and the morning's settlement.
///
/// Every new day each business without debt brings a random revenue. A loss the character can pay is
/// paid at once; one the character cannot becomes the business's debt, which stops its revenue until it
/// is paid and costs business reputation.
class Business : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    Q_MOC_INCLUDE("engine/scene/ObjectPool.h")
    Q_MOC_INCLUDE("game/activities/business/OpenBusiness.h")
    Q_MOC_INCLUDE("game/activities/map/Movement.h")
    Q_MOC_INCLUDE("game/simulation/actions/triggers/OpenConfirmActionTrigger.h")
    Q_MOC_INCLUDE("game/ui/hud/UIPlayer.h")
    Q_PROPERTY(tamzo::Gameplay::OpenBusiness* openBusiness MEMBER _openBusiness REQUIRED)
    /// Fraction name to its heading and requirement line.
    Q_PROPERTY(QVariantMap reputationsInfo READ ReputationsInfo WRITE SetReputationsInfo REQUIRED)
    /// [0] for a profit, [1] for a loss.
    Q_PROPERTY(QList<QColor> positiveNegativeColors MEMBER _positiveNegativeColors REQUIRED)
    /// Makes the business buttons: a template holding a `UITextButton` and a `GameTriggersConstructor`.
    Q_PROPERTY(tamzo::Engine::ObjectPool* buttonPrefab MEMBER _buttonPrefab REQUIRED)
    Q_PROPERTY(QQuickItem* content MEMBER _content REQUIRED)
    Q_PROPERTY(QQuickItem* buisnessNotUnlockedYet MEMBER _buisnessNotUnlockedYet REQUIRED)
    Q_PROPERTY(QString reputation MEMBER _reputation REQUIRED)
    Q_PROPERTY(QString currency MEMBER _currency REQUIRED)
    Q_PROPERTY(QString revenueFromBusinesses MEMBER _revenueFromBusinesses REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::OpenConfirmActionTrigger* buisnessClosed MEMBER _buisnessClosed REQUIRED)
    Q_PROPERTY(QQuickItem* newDayProfit MEMBER _newDayProfit REQUIRED)
    Q_PROPERTY(QQuickItem* profitEffect MEMBER _profitEffect REQUIRED)
    Q_PROPERTY(QQuickItem* newDayProfitTmp MEMBER _newDayProfitTmp REQUIRED)
    Q_PROPERTY(tamzo::UI::UIPlayer* uiPlayer MEMBER _uiPlayer REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::Movement* movement MEMBER _movement REQUIRED)
    /// "Table/key" of a button's second line: not opened, opened (`{Level}`), in debt (`{Debt}`,
    /// `{Currency}`).
    Q_PROPERTY(QStringList statusStrings MEMBER _statusStrings)

public:
    using ReputationType = GameData::ReputationSO::ReputationType;
    using BuisnessType = GameData::BuisnessSO::BuisnessType;
    using ReputationInfo = Gameplay::ReputationInfo;

    /// What one morning's settlement came to.
    struct Settlement
    {
        /// Every revenue and loss of the day together.
        int Total = 0;
        /// Whether a loss could not be paid and became a debt.
        bool FellIntoDebt = false;
    };
    /// A draw of a whole number from a range's x up to, not including, its y.
    using Draw = std::function<int(Engine::Vector2Int)>;

    explicit Business(QObject* parent = nullptr);
    ~Business() override;

    void Initialize() override;

    /// The tax on business income now: the lower the business reputation and the general one, the more.
    [[nodiscard]] static float GetTax(const Player& player, const GameData::BuisnessDictSO& buisnesses,
        const GameData::ReputationsDictSO& reputations);
    /// The business of a type, whichever fraction it belongs to; null when the content has none.
    [[nodiscard]] static const GameData::BuisnessSO* Find(
        const GameData::BuisnessDictSO& buisnesses, BuisnessType type);
    /// Pays every business without debt its revenue for the day, turning a loss that cannot be paid into
    /// debt. The tax is asked anew for each business, so a debt earlier in the morning, which costs
    /// business reputation, taxes the ones after it more.
    static Settlement Settle(Player& player, const GameData::BuisnessDictSO& buisnesses,
        const std::function<float()>& tax, const Draw& draw);

    [[nodiscard]] QVariantMap ReputationsInfo() const { return _authoredInfo; }
    void SetReputationsInfo(const QVariantMap& info);

    Engine::Inject<Save::SlotSave> _save {this, "save"};
    Engine::Inject<const GameData::BuisnessDictSO> _buisnessDictSO {this, "buisnessDictSO"};
    Engine::Inject<const GameData::ReputationsDictSO> _reputationsDictSO {this, "reputationsDictSO"};

private:
    struct Button
    {
        QPointer<QQuickItem> Item;
        QPointer<UI::UITextButton> Text;
        int Reputation = 0;
    };

    [[nodiscard]] Player& GetPlayer() const { return *_save->Player; }
    /// Makes a button for each business and shows those the player may open now.
    void ShowButtons();
    void MakeButtons();
    void MakeButton(
        ReputationType fraction, BuisnessType type, const GameData::BuisnessSO& buisness, QQuickItem*& after);
    void ReputationChanged(ReputationType fraction, int value);
    void UnlockChanged(bool unlocked);
    void OnNewDay();
    void UpdateStatus(BuisnessType type);
    /// What the list writes in words of the language, written anew.
    void RefreshTexts();
    void ShowProfit();
    [[nodiscard]] int OwnedCount() const;

    tsl::ordered_map<ReputationType, tsl::ordered_map<BuisnessType, Button>> _uiButtons;
    QPointer<OpenBusiness> _openBusiness;
    QVariantMap _authoredInfo;
    tsl::ordered_map<ReputationType, QPointer<ReputationInfo>> _reputationsInfo;
    QList<QColor> _positiveNegativeColors;
    QPointer<Engine::ObjectPool> _buttonPrefab;
    QPointer<QQuickItem> _content;
    QPointer<QQuickItem> _buisnessNotUnlockedYet;
    QString _reputation;
    QString _currency;
    QString _revenueFromBusinesses;
    QPointer<OpenConfirmActionTrigger> _buisnessClosed;
    QPointer<QQuickItem> _newDayProfit;
    QPointer<QQuickItem> _profitEffect;
    QPointer<QQuickItem> _newDayProfitTmp;
    QPointer<UI::UIPlayer> _uiPlayer;
    QPointer<Movement> _movement;
    QStringList _statusStrings;
    /// What this morning's settlement came to, for the profit line.
    int _lastTotal = 0;
    Engine::Subscription _localeChanged;
};

} // namespace tamzo::Gameplay
