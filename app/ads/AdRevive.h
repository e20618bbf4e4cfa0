#pragma once

#include "app/bootstrap/ApplicationBehaviour.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "framework/ads/AdManager.h"
#include "game/simulation/character/CharacterLogic.h"
#include "game/ui/services/AdaptiveMessage.h"
#include "game/ui/services/ProgressiveLoading.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace tamzo::Ads {

/// The death screen's second chance: a finished rewarded video brings the character back to life.
/// The three messages go out through the shared pop-up.
class AdRevive : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamzo::Gameplay::CharacterLogic* characterLogic MEMBER _characterLogic REQUIRED)
    Q_PROPERTY(QString errorOccurred MEMBER _errorOccurred REQUIRED)
    Q_PROPERTY(QString goodPurchase MEMBER _goodPurchase REQUIRED)
    Q_PROPERTY(QString errorCloseAd MEMBER _errorCloseAd REQUIRED)

public:
    /// Seconds that a video may take to appear before the player is told it failed.
    static constexpr float SHOW_TIMEOUT = 10.0F;

    using Behaviour::Behaviour;

    Engine::Inject<AdManager> _adManager {this, "adManager"};
    Engine::Inject<UI::ProgressiveLoading> _loading {this, "loading"};
    Engine::Inject<GameBehaviour::ApplicationBehaviour> _applicationBehaviour {this, "applicationBehaviour"};
    Engine::Inject<UI::AdaptiveMessage> _adaptiveMessage {this, "adaptiveMessage"};

    /// The revive button: shows the "GameRevive" video and revives on a finished one.
    Q_INVOKABLE void TryRevive();

private:
    void ShowMessage(const QString& message);

    QPointer<Gameplay::CharacterLogic> _characterLogic;
    QString _errorOccurred;
    QString _goodPurchase;
    QString _errorCloseAd;
};

} // namespace tamzo::Ads
