#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>
#include <string>

namespace tamzo::Tests {

/// A QML engine that builds a scene from text with the project's modules importable, and reports every
/// warning it raised.
class QmlScene
{
public:
    QmlScene()
    {
        _engine.addImportPath("qrc:/qt/qml");
        QObject::connect(&_engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& warnings) {
            for (const auto& warning : warnings)
                _warnings += warning.toString().toStdString() + "\n";
        });
    }

    /// Builds `text` (a QML document); null with the errors in `Warnings()` when it fails.
    QObject* Load(const QByteArray& text, const QUrl& url = QUrl("file:///test/Scene.qml"))
    {
        QQmlComponent component(&_engine);
        component.setData(text, url);
        _root.reset(component.create());
        if (!_root)
            _warnings += component.errorString().toStdString();
        return _root.get();
    }
    template <typename T> T* Find(const QString& name) const { return _root->findChild<T*>(name); }

    [[nodiscard]] const std::string& Warnings() const { return _warnings; }
    QQmlEngine& Engine() { return _engine; }

    /// Runs what Qt has posted, deleted objects included.
    static void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    /// Runs Qt's events until `done` holds or `ms` milliseconds pass; answers whether it holds.
    template <typename Predicate> static bool WaitUntil(Predicate&& done, int ms = 3000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return done();
    }

private:
    QQmlEngine _engine;
    std::unique_ptr<QObject> _root;
    std::string _warnings;
};

} // namespace tamzo::Tests
