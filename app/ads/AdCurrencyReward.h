#pragma once

#include "app/ads/AdNames.h"
#include "app/bootstrap/ApplicationBehaviour.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "framework/addons/TimeTimer.h"
#include "framework/ads/AdManager.h"
#include "framework/save/SaveManager.h"
#include "game/model/save/UserData.h"
#include "game/ui/analytics/FirebaseAnalyticsSender.h"
#include "game/ui/services/AdaptiveMessage.h"
#include "game/ui/services/ProgressiveLoading.h"

#include <QDateTime>
#include <QPointer>
#include <QQuickItem>

namespace tamzo::Ads {

/// The menu's advert for savings: a finished rewarded video adds `reward` to the savings, at most once
/// every `minutesCooldown` minutes, with a countdown in between.
class AdCurrencyReward : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    QML_ELEMENT
    Q_PROPERTY(tamzo::Ads::AdNames::AdName adName MEMBER _adName REQUIRED)
    Q_PROPERTY(int reward MEMBER _reward REQUIRED)
    Q_PROPERTY(int minutesCooldown MEMBER _minutesCooldown REQUIRED)
    Q_PROPERTY(QQuickItem* timerGO MEMBER _timerGO REQUIRED)
    Q_PROPERTY(QQuickItem* watchAdGO MEMBER _watchAdGO REQUIRED)
    Q_PROPERTY(QQuickItem* txtTimer MEMBER _txtTimer REQUIRED)
    Q_PROPERTY(tamzo::Addons::TimeTimer* timer MEMBER _timer REQUIRED)
    Q_PROPERTY(QString errorOccurred MEMBER _errorOccurred REQUIRED)
    Q_PROPERTY(QString goodPurchase MEMBER _goodPurchase REQUIRED)
    Q_PROPERTY(QString errorCloseAd MEMBER _errorCloseAd REQUIRED)
    Q_PROPERTY(tamzo::Analytics::FirebaseAnalyticsSender* analyticsSender MEMBER _analyticsSender REQUIRED)
    /// The reward in decimal, for the button's localized text.
    Q_PROPERTY(QString Reward READ Reward CONSTANT)
    Q_PROPERTY(bool waiting READ IsWaiting NOTIFY waitingChanged)

public:
    /// Seconds that a video may take to appear before the player is told it failed.
    static constexpr float SHOW_TIMEOUT = 10.0F;

    using Behaviour::Behaviour;

    Engine::Inject<AdManager> _adManager {this, "adManager"};
    Engine::Inject<Save::SaveManager> _saveManager {this, "saveManager"};
    Engine::Inject<GameBehaviour::ApplicationBehaviour> _applicationBehaviour {this, "applicationBehaviour"};
    Engine::Inject<UI::AdaptiveMessage> _adaptiveMessage {this, "adaptiveMessage"};
    Engine::Inject<UI::ProgressiveLoading> _loading {this, "loading"};

    void Initialize() override;
    Q_INVOKABLE void PlayRewarded();
    /// Follows the settings record that the save manager holds now (a sign-in replaces it).
    Q_INVOKABLE void Follow();

    [[nodiscard]] QString Reward() const { return QString::number(_reward); }
    [[nodiscard]] bool IsWaiting() const { return _timer != nullptr && _timer->IsRunning(); }

signals:
    void waitingChanged();

private:
    [[nodiscard]] std::shared_ptr<Save::UserData> Record() const;
    void Check(const QDateTime& lastReward);
    void Show(bool retried);
    void OnReward(bool rewarded);
    void ShowMessage(const QString& message);
    void StopLoading();

    AdNames::AdName _adName = AdNames::AdName::MenuGetCurrency;
    int _reward = 0;
    int _minutesCooldown = 0;
    QPointer<QQuickItem> _timerGO;
    QPointer<QQuickItem> _watchAdGO;
    QPointer<QQuickItem> _txtTimer;
    QPointer<Addons::TimeTimer> _timer;
    QString _errorOccurred;
    QString _goodPurchase;
    QString _errorCloseAd;
    QPointer<Analytics::FirebaseAnalyticsSender> _analyticsSender;
    Engine::Lifetime _record;
    Engine::Lifetime _timerListeners;
};

} // namespace tamzo::Ads
