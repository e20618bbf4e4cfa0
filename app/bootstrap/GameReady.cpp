/*
 * Holds a scene's components back until five services have reported, then starts them one by one.
 * `Start` checks the list and builds a chain of nested `After` calls, each hooking the next latch
 * once the previous one has fired. The last link spawns `DelayedStart`, which may tell the account
 * service, waits for the frame's end, raises the event and calls `StartComponents`.
 */
#include "app/bootstrap/GameReady.h"

#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/scene/SceneLog.h"

#include <exception>

namespace tamzo::GameBehaviour {

// Shared by every instance, so a second scene that has `callGameReady` set does not tell the
// service again.
bool GameReady::_gameReadyWasCalled = false;

void GameReady::AddInitializable(QObject* component)
{
    _initializables.emplace_back(component);
}

QQmlListProperty<QObject> GameReady::Initializables()
{
    // QML fills and reads the list through these captureless functions; `list->object` carries the
    // instance back to them, as they cannot hold `this`.
    return QQmlListProperty<QObject>(
        this, nullptr,
        [](QQmlListProperty<QObject>* list, QObject* component) {
            static_cast<GameReady*>(list->object)->AddInitializable(component);
        },
        [](QQmlListProperty<QObject>* list) {
            return static_cast<qsizetype>(static_cast<GameReady*>(list->object)->_initializables.size());
        },
        [](QQmlListProperty<QObject>* list, qsizetype index) -> QObject* {
            return static_cast<GameReady*>(list->object)->_initializables.at(static_cast<std::size_t>(index));
        },
        [](QQmlListProperty<QObject>* list) {
            static_cast<GameReady*>(list->object)->_initializables.clear();
        });
}

void GameReady::Start()
{
    for (const auto& component : _initializables) {
        // A wrong type is reported here, before any waiting, and skipped later by
        // `StartComponents`. A null entry is a component already destroyed, which is no fault.
        if (component != nullptr && qobject_cast<IInitializable*>(component.data()) == nullptr)
            Engine::SceneLog::Fault(this,
                QStringLiteral("%1 cannot start %2: it is not initializable")
                    .arg(Engine::SceneLog::Describe(this), Engine::SceneLog::Describe(component)));
    }
    // Each waiter ignores the flag: a scene starts whether each service came up or not. The chain runs
    // inside this call when every latch has already reported, as in a scene opened after start-up.
    After(_saveManager->Initialization, [this] {
        After(_servicesManager->Service->Initialization(), [this] {
            After(_localizationManager->Initiazlization, [this] {
                After(_analyticsManager->Service->Initialization(), [this] {
                    After(_adManager->Service->Initialization,
                        [this] { Engine::Spawn(*this, DelayedStart()); });
                });
            });
        });
    });
}

void GameReady::After(Addons::ActionOnInitialized& latch, std::function<void()> next)
{
    // The guard ties the callback to this component's lifetime; `next` captures `this`, so it must
    // not run after destruction.
    latch.AddAction(
        GetLifetime().Guard(std::function<void(bool)>([next = std::move(next)](bool) { next(); })));
}

Engine::Task<void> GameReady::DelayedStart()
{
    if (_callGameReady && !_gameReadyWasCalled) {
        _gameReadyWasCalled = true;
        _servicesManager->Service->GameReady();
    }
    // Gives the rest of the frame time to finish even when every latch had already reported and
    // the chain ran straight through. Listeners of the event then hear it before any component is
    // initialized.
    co_await Engine::EndOfFrame();
    emit gameReadyEvent();
    StartComponents();
}

void GameReady::StartComponents()
{
    // `Initialize` must not add to this list: growing the vector would invalidate the loop's
    // iterators.
    for (const auto& component : _initializables) {
        auto* initializable = qobject_cast<IInitializable*>(component.data());
        if (initializable == nullptr)
            continue;
        try {
            initializable->Initialize();
        } catch (const std::exception& error) {
            // The rest of the scene would start on a broken one; the scene stops starting here.
            Engine::Log::Error(
                (Engine::SceneLog::Describe(component) + QStringLiteral(" failed to start: ")).toStdString()
                + error.what());
            // Of three components where the second throws, the first stays started and the third
            // is never tried.
            return;
        }
    }
}

} // namespace tamzo::GameBehaviour
