#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "framework/ads/AdManager.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/save/SaveManager.h"
#include "framework/services/ServicesManager.h"

#include <QPointer>
#include <QQmlListProperty>

#include <vector>

namespace tamzo::GameBehaviour {

/// The gate every scene opens through. It waits for the save manager, the account, the texts, analytics
/// and adverts to report, one after the other and whatever each reports; then, at the end of that frame,
/// it raises `gameReadyEvent` and starts the scene's components in the order of `initializables`.
///
/// That order is the scene's start order, and so the order in which their listeners hear a change.
class GameReady : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// Whether this scene may tell the account service that the game is ready (once per process).
    Q_PROPERTY(bool callGameReady MEMBER _callGameReady)
    /// The scene's components that start here, in their start order; each is an `IInitializable`.
    Q_PROPERTY(QQmlListProperty<QObject> initializables READ Initializables)

public:
    using Behaviour::Behaviour;

    Engine::Inject<Save::SaveManager> _saveManager {this, "saveManager"};
    Engine::Inject<GameServices::ServicesManager> _servicesManager {this, "servicesManager"};
    Engine::Inject<Localization::LocalizationManager> _localizationManager {this, "localizationManager"};
    Engine::Inject<Analytics::AnalyticsManager> _analyticsManager {this, "analyticsManager"};
    Engine::Inject<Ads::AdManager> _adManager {this, "adManager"};

    void SetCallGameReady(bool call) { _callGameReady = call; }
    void AddInitializable(QObject* component);
    /// Forgets that the account service was told, as a new process would.
    static void ForgetGameReadyForTests() { _gameReadyWasCalled = false; }

signals:
    void gameReadyEvent();

protected:
    void Start() override;

private:
    QQmlListProperty<QObject> Initializables();
    /// Runs `next` once `latch` has reported, whatever it reports, unless this component is gone by then.
    void After(Addons::ActionOnInitialized& latch, std::function<void()> next);
    Engine::Task<void> DelayedStart();
    void StartComponents();

    static bool _gameReadyWasCalled;
    bool _callGameReady = false;
    std::vector<QPointer<QObject>> _initializables;
};

} // namespace tamzo::GameBehaviour
