/*
 * Takes QML scenes through Unloaded, Loading, Loaded and Unloading, with one entry per added scene
 * holding its state. A load builds a component, hands it to Create, which parents the object,
 * optionally activates it and then answers the callback; an unload hides the object, deletes it
 * later and answers once it is destroyed. A request made in the wrong state is dropped and its
 * callback is not called. The C++ overloads throw for an unknown code, while the script-facing
 * ones log it.
 */
#include "framework/scenes/ScenesLoader.h"

#include "engine/core/Log.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <stdexcept>

namespace tamzo::SceneManagment {

ScenesLoader::ScenesLoader(QObject* parent)
    : Behaviour(parent)
{ }

ScenesLoader::~ScenesLoader() = default;

void ScenesLoader::AddScene(SceneSO* scene)
{
    // Each entry has its own allocation, so the references that pending load and unload lambdas
    // hold survive the vector growing.
    auto data = std::make_unique<SceneData>();
    data->SceneSO = scene;
    _scenes.push_back(std::move(data));
    _listed.emplace_back(scene);
    PrepareListed();
}

void ScenesLoader::SetPreparedScene(const QString& sceneCode)
{
    _preparedScene = sceneCode;
    PrepareListed();
}

void ScenesLoader::PrepareListed()
{
    // The property and the scene's entry may come in either order while the loader is made.
    for (const auto& data : _scenes) {
        if (data->SceneSO != nullptr && !_preparedScene.isEmpty()
            && data->SceneSO->Name() == _preparedScene) {
            // Repeated calls are harmless: PrepareScene leaves an entry alone once it is prepared
            // or no longer Unloaded.
            PrepareScene(_preparedScene);
            return;
        }
    }
}

QQmlListProperty<SceneSO> ScenesLoader::QmlScenes()
{
    // The callbacks capture nothing and reach the loader through list->object. Appending goes
    // through AddScene, so a scene declared in QML also gets its state entry.
    return QQmlListProperty<SceneSO>(
        this, nullptr,
        [](QQmlListProperty<SceneSO>* list, SceneSO* scene) {
            static_cast<ScenesLoader*>(list->object)->AddScene(scene);
        },
        [](QQmlListProperty<SceneSO>* list) {
            return static_cast<qsizetype>(static_cast<ScenesLoader*>(list->object)->_listed.size());
        },
        [](QQmlListProperty<SceneSO>* list, qsizetype index) -> SceneSO* {
            return static_cast<ScenesLoader*>(list->object)->_listed.at(static_cast<std::size_t>(index));
        },
        [](QQmlListProperty<SceneSO>* list) {
            auto* self = static_cast<ScenesLoader*>(list->object);
            self->_listed.clear();
            self->_scenes.clear();
        });
}

ScenesLoader::SceneData& ScenesLoader::GetSceneDataByName(const QString& name)
{
    // Names are compared at each lookup, and the first match wins when two entries share a code.
    for (auto& data : _scenes) {
        if (data->SceneSO != nullptr && data->SceneSO->Name() == name)
            return *data;
    }
    throw std::out_of_range("ScenesLoader: no scene named \"" + name.toStdString() + "\"");
}

void ScenesLoader::SetHost(QQuickItem* host)
{
    if (_host == host)
        return;
    // Only scenes created from now on are placed in the new host; those already made keep their
    // parent.
    _host = host;
    emit hostChanged();
}

void ScenesLoader::LoadScene(SceneSO* sceneSO, std::function<void()> onLoad, bool setActive)
{
    LoadScene(sceneSO->Name(), std::move(onLoad), setActive);
}

void ScenesLoader::LoadScene(const QString& sceneCode, std::function<void()> onLoad, bool setActive)
{
    auto& data = GetSceneDataByName(sceneCode);
    if (data.State != LoadingState::Unloaded)
        return;
    // Set before any QML runs, so a request for the same scene made during creation is dropped
    // instead of building a second copy.
    data.State = LoadingState::Loading;
    auto* engine = qmlEngine(this);
    if (engine == nullptr) {
        Engine::Log::Error("ScenesLoader: cannot load \"" + sceneCode.toStdString() + "\" outside a scene");
        data.Scene = nullptr;
        // Ends as Loaded with no object, so a caller waiting on the callback still goes on and the
        // entry can be unloaded later.
        data.State = LoadingState::Loaded;
        if (onLoad)
            onLoad();
        return;
    }
    // The scenes are built into the program: they compile at once, so every run of the game loads them
    // in the same frame, and a replayed game stays the same game. A scene prepared ahead is taken from
    // the compiled types, or, still compiling, finished here.
    auto* component
        = new QQmlComponent(engine, data.SceneSO->Reference(), QQmlComponent::PreferSynchronous, this);
    if (data.Prepared)
        data.Prepared->deleteLater();
    // PreferSynchronous still loads in the background when it must, as for a network URL; creation
    // then waits for the status change.
    if (component->isLoading()) {
        connect(component, &QQmlComponent::statusChanged, this,
            [this, &data, component, onLoad = std::move(onLoad), setActive](
                QQmlComponent::Status status) mutable {
                // Ready and Error both go on to Create, which tells them apart, so an error also
                // completes the load.
                if (status != QQmlComponent::Loading)
                    Create(data, component, std::move(onLoad), setActive);
            });
        return;
    }
    Create(data, component, std::move(onLoad), setActive);
}

void ScenesLoader::Create(
    SceneData& data, QQmlComponent* component, std::function<void()> onLoad, bool setActive)
{
    QObject* scene = nullptr;
    if (component->isReady()) {
        ++_scenesMade;
        // Creation is split in two so that the item already has its visual parent when
        // completeCreate finishes the bindings and runs Component.onCompleted.
        scene = component->beginCreate(qmlContext(this));
        if (auto* item = qobject_cast<QQuickItem*>(scene); item != nullptr && _host != nullptr)
            item->setParentItem(_host);
        if (scene != nullptr) {
            // The visual parent does not own the item; this QObject parent does, and deletes the
            // scene along with the host or the loader.
            scene->setParent(_host != nullptr ? static_cast<QObject*>(_host) : this);
            component->completeCreate();
        }
    }
    for (const auto& error : component->errors())
        Engine::Log::Error("ScenesLoader: " + error.toString().toStdString());
    component->deleteLater();
    // A failed load still completes, with whatever the component gave.
    data.Scene = scene;
    if (setActive)
        MakeActive(data);
    // Must come before the callback, so that onLoad can already call SetActive or UnloadScene for
    // this scene; both ignore an entry that is still Loading.
    data.State = LoadingState::Loaded;
    if (onLoad)
        onLoad();
}

void ScenesLoader::PrepareScene(const QString& sceneCode)
{
    auto& data = GetSceneDataByName(sceneCode);
    auto* engine = qmlEngine(this);
    if (data.State != LoadingState::Unloaded || data.Prepared || engine == nullptr)
        return;
    // Only starts compiling: the state stays Unloaded, so a later LoadScene is still accepted.
    data.Prepared = new QQmlComponent(engine, data.SceneSO->Reference(), QQmlComponent::Asynchronous, this);
}

void ScenesLoader::UnloadScene(SceneSO* sceneSO, std::function<void()> onUnload)
{
    UnloadScene(sceneSO->Name(), std::move(onUnload));
}

void ScenesLoader::UnloadScene(const QString& sceneCode, std::function<void()> onUnload)
{
    auto& data = GetSceneDataByName(sceneCode);
    if (data.State != LoadingState::Loaded)
        return;
    data.State = LoadingState::Unloading;
    // The state is reset before the callback, so onUnload may load the same scene again at once.
    const auto finish = [&data, onUnload = std::move(onUnload)] {
        data.State = LoadingState::Unloaded;
        data.Scene = nullptr;
        if (onUnload)
            onUnload();
    };
    QPointer<QObject> scene = data.Scene;
    // Cleared before the object goes, so listeners never see a scene that is being deleted as the
    // active one.
    if (_activeScene == scene) {
        _activeScene = nullptr;
        emit activeSceneChanged();
    }
    if (scene == nullptr) {
        // With no object there is no destroyed signal to wait for. Queuing keeps the callback out
        // of this call, as on the normal path.
        QMetaObject::invokeMethod(this, finish, Qt::QueuedConnection);
        return;
    }
    // Deletion waits for the event loop, so the scene is hidden now to keep it from being drawn
    // meanwhile.
    if (auto* item = qobject_cast<QQuickItem*>(scene.data()))
        item->setVisible(false);
    connect(scene, &QObject::destroyed, this, finish);
    scene->deleteLater();
}

// Registers an object made elsewhere without parenting or activating it. Unloading treats it like
// any other scene and deletes it.
void ScenesLoader::SetAsLoaded(const QString& sceneCode, QObject* scene)
{
    Guarded([&] {
        auto& data = GetSceneDataByName(sceneCode);
        if (data.State == LoadingState::Loaded)
            return;
        data.Scene = scene;
        data.State = LoadingState::Loaded;
    });
}

void ScenesLoader::SetActive(const QString& sceneCode)
{
    Guarded([&] {
        auto& data = GetSceneDataByName(sceneCode);
        if (data.State == LoadingState::Loaded)
            MakeActive(data);
    });
}

void ScenesLoader::MakeActive(SceneData& data)
{
    // The active scene is drawn over the others and takes the keyboard.
    for (const auto& other : _scenes) {
        // With "Menu" and "Game" loaded, activating "Game" gives it z 1 and "Menu" z 0. Entries
        // without an item are skipped.
        if (auto* item = qobject_cast<QQuickItem*>(other->Scene.data()))
            item->setZ(other.get() == &data ? 1.0 : 0.0);
    }
    // Done even when the scene is already active, so a repeated SetActive brings the keyboard
    // focus back.
    if (auto* item = qobject_cast<QQuickItem*>(data.Scene.data()))
        item->forceActiveFocus();
    if (_activeScene != data.Scene) {
        _activeScene = data.Scene;
        emit activeSceneChanged();
    }
}

// Turns the lookup's exception into a log line, because script callers cannot catch it; other
// exception types pass through.
template <typename Fn> void ScenesLoader::Guarded(Fn&& fn)
{
    try {
        fn();
    } catch (const std::out_of_range& error) {
        Engine::Log::Error(error.what());
    }
}

std::function<void()> ScenesLoader::FromScript(const QJSValue& callback)
{
    // Undefined or any other non-function gives an empty function, which the loading code tests
    // before calling.
    if (!callback.isCallable())
        return nullptr;
    return [callback]() mutable {
        // A script error comes back as a value, not as a C++ exception, so it has to be checked
        // here to be seen.
        const auto result = callback.call();
        if (result.isError())
            Engine::Log::Error("ScenesLoader: a scene's callback failed: " + result.toString().toStdString());
    };
}

void ScenesLoader::LoadScene(const QString& sceneCode, const QJSValue& onLoad, bool setActive)
{
    Guarded([&] { LoadScene(sceneCode, FromScript(onLoad), setActive); });
}

void ScenesLoader::UnloadScene(const QString& sceneCode, const QJSValue& onUnload)
{
    Guarded([&] { UnloadScene(sceneCode, FromScript(onUnload)); });
}

ScenesLoader::LoadingState ScenesLoader::GetSceneLoadingState(const QString& name)
{
    // An unknown name is logged and answers Unloaded, the same as a known scene that is not
    // loaded.
    auto state = LoadingState::Unloaded;
    Guarded([&] { state = GetSceneDataByName(name).State; });
    return state;
}

} // namespace tamzo::SceneManagment
