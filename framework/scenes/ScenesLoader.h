#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/scenes/SceneSO.h"

#include <QJSValue>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlListProperty>
#include <QQuickItem>

#include <functional>
#include <memory>
#include <vector>

namespace tamzo::SceneManagment {

/// Loads and unloads the application's scenes beside each other, by code, and remembers where each one
/// is, so that a scene is never loaded or unloaded twice at once.
///
/// A scene is a QML component made into an item of `host` (the window's scene area). Requests that do not
/// fit a scene's state are ignored without a callback.
class ScenesLoader : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<tamzo::SceneManagment::SceneSO> scenes READ QmlScenes)
    Q_PROPERTY(QQuickItem* host READ Host WRITE SetHost NOTIFY hostChanged)
    Q_PROPERTY(QObject* activeScene READ ActiveScene NOTIFY activeSceneChanged)
    /// A scene whose types begin compiling in the background as soon as this loader and that scene's
    /// entry are made, while the scene around the loader is still being made: the scene it opens first.
    Q_PROPERTY(QString preparedScene READ PreparedScene WRITE SetPreparedScene)

public:
    enum class LoadingState
    {
        Loaded = 0,
        Loading = 1,
        Unloaded = 2,
        Unloading = 3
    };
    Q_ENUM(LoadingState)

    struct SceneData
    {
        using LoadingState = ScenesLoader::LoadingState;
        QPointer<tamzo::SceneManagment::SceneSO> SceneSO;
        QPointer<QObject> Scene;
        LoadingState State = LoadingState::Unloaded;
        /// The scene's types compiling, or compiled, ahead of its load (`PrepareScene`).
        QPointer<QQmlComponent> Prepared;
    };

    explicit ScenesLoader(QObject* parent = nullptr);
    ~ScenesLoader() override;

    /// The entries, in the order the scene lists them.
    [[nodiscard]] const std::vector<std::unique_ptr<SceneData>>& Scenes() const { return _scenes; }
    void AddScene(tamzo::SceneManagment::SceneSO* scene);

    /// The first entry of that code; throws std::out_of_range for a code without one.
    SceneData& GetSceneDataByName(const QString& name);
    static LoadingState GetSceneLoadingState(const SceneData& data) { return data.State; }

    // Codes without an entry are programming errors: the C++ forms throw std::out_of_range, the scene's
    // forms (taking script callbacks) log one line and do nothing, since no exception may reach QML.
    void LoadScene(const QString& sceneCode, std::function<void()> onLoad, bool setActive);
    void LoadScene(tamzo::SceneManagment::SceneSO* sceneSO, std::function<void()> onLoad, bool setActive);
    void UnloadScene(const QString& sceneCode, std::function<void()> onUnload);
    /// Compiles an unloaded scene's types in the background, so that its load later only makes its
    /// objects; the load stays in the frame it is asked in. A scene loaded, loading or already prepared
    /// is left as it is.
    void PrepareScene(const QString& sceneCode);
    void UnloadScene(tamzo::SceneManagment::SceneSO* sceneSO, std::function<void()> onUnload);
    Q_INVOKABLE void LoadScene(
        const QString& sceneCode, const QJSValue& onLoad = QJSValue(), bool setActive = true);
    Q_INVOKABLE void UnloadScene(const QString& sceneCode, const QJSValue& onUnload = QJSValue());
    Q_INVOKABLE void SetAsLoaded(const QString& sceneCode, QObject* scene);
    Q_INVOKABLE void SetActive(const QString& sceneCode);
    Q_INVOKABLE tamzo::SceneManagment::ScenesLoader::LoadingState GetSceneLoadingState(const QString& name);

    [[nodiscard]] QQuickItem* Host() const { return _host; }
    void SetHost(QQuickItem* host);
    [[nodiscard]] QObject* ActiveScene() const { return _activeScene; }
    [[nodiscard]] QString PreparedScene() const { return _preparedScene; }
    void SetPreparedScene(const QString& sceneCode);
    /// How many scenes this loader has made so far, the one being made included: 1 while the first
    /// scene of the run starts.
    [[nodiscard]] int ScenesMade() const { return _scenesMade; }

signals:
    void hostChanged();
    void activeSceneChanged();

private:
    QQmlListProperty<tamzo::SceneManagment::SceneSO> QmlScenes();
    void Create(SceneData& data, QQmlComponent* component, std::function<void()> onLoad, bool setActive);
    void MakeActive(SceneData& data);
    void PrepareListed();
    template <typename Fn> void Guarded(Fn&& fn);
    static std::function<void()> FromScript(const QJSValue& callback);

    std::vector<std::unique_ptr<SceneData>> _scenes;
    std::vector<QPointer<tamzo::SceneManagment::SceneSO>> _listed;
    QPointer<QQuickItem> _host;
    QPointer<QObject> _activeScene;
    QString _preparedScene;
    int _scenesMade = 0;
};

} // namespace tamzo::SceneManagment
