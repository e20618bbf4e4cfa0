#pragma once

#include "engine/core/FrameLoop.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

/// Readable failures for Qt's strings.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace tamzo::Test {

/// The application object that Qt Quick needs, made once per test program (or the one its main made)
/// and kept to its end (Qt's own objects must not outlive it at exit).
inline QGuiApplication& App()
{
    if (auto* existing = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return *existing;
    static int argc = 1;
    static char name[] = "doorstep-tests";
    static char* argv[] = {name, nullptr};
    return *new QGuiApplication(argc, argv);
}

/// Makes sure the application object exists before anything of Qt Quick is made.
struct WithApp
{
    WithApp() { App(); }
};

/// A QML engine with the project's modules, a frame loop of its own, and a window to put scenes in.
/// Every warning the engine reports is collected, so a test can insist there were none.
class QmlTest : public ::testing::Test, private WithApp
{
protected:
    QmlTest()
    {
        window->resize(400, 800);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.setOutputWarningsToStandardError(false);
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& list) {
            for (const auto& error : list)
                warnings.push_back(error.toString().toStdString());
        });
    }

public:
    ~QmlTest() override
    {
        window.reset();
        delete root;
    }

protected:
    /// Makes the scene `qml` (imports included by the caller) inside the window; null on failure.
    QObject* Make(const QByteArray& qml)
    {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(QStringLiteral("file:///test/Scene.qml")));
        if (!component.isReady()) {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        QObject* object = component.beginCreate(engine.rootContext());
        if (auto* item = qobject_cast<QQuickItem*>(object)) {
            item->setParentItem(window->contentItem());
            item->setSize(window->size());
        }
        component.completeCreate();
        if (object == nullptr)
            ADD_FAILURE() << component.errorString().toStdString();
        root = object;
        return object;
    }

    template <typename T> T* Find(const char* name) const
    {
        if (root == nullptr)
            return nullptr;
        if (root->objectName() == QLatin1String(name))
            return qobject_cast<T*>(root);
        return root->findChild<T*>(QString::fromLatin1(name));
    }

    void Frames(int count, double dt = 1.0 / 60.0)
    {
        for (int i = 0; i < count; ++i) {
            loop.Advance(dt);
            QCoreApplication::processEvents();
        }
    }

    Engine::FrameLoop loop;
    Engine::FrameLoop::Scope loopScope {loop};
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
    QObject* root = nullptr;
    std::vector<std::string> warnings;
};

} // namespace tamzo::Test
