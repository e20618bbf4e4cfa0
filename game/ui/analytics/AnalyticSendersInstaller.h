#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "framework/analytics/AnalyticsManager.h"
#include "game/ui/analytics/FirebaseAnalyticsSender.h"

#include <QPointer>
#include <QQmlListProperty>

#include <memory>
#include <vector>

namespace tamzo::Analytics {

/// Hands each analytics sender of its scene the provider when the scene is ready.
class AnalyticSendersInstaller : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<tamzo::Analytics::FirebaseAnalyticsSender> senders READ QmlSenders)

public:
    using Behaviour::Behaviour;

    /// Filled from the scene's scope before the scene starts; tests set it by hand.
    void SetAnalyticsManager(std::shared_ptr<AnalyticsManager> manager)
    {
        _analyticsManager.Set(std::move(manager));
    }
    void AddSender(FirebaseAnalyticsSender* sender) { _senders.emplace_back(sender); }

    void Initialize() override;

private:
    QQmlListProperty<FirebaseAnalyticsSender> QmlSenders();

    Engine::Inject<AnalyticsManager> _analyticsManager {this, "analyticsManager"};
    std::vector<QPointer<FirebaseAnalyticsSender>> _senders;
};

} // namespace tamzo::Analytics
