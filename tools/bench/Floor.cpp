// The least a Qt Quick program can be: one word in an empty window. It prints the moment its first frame
// is on screen, on the monotonic clock that the bench shares with it, and leaves.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <chrono>
#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(
        QByteArrayLiteral("import QtQuick\n"
                          "Window {\n"
                          "    width: 400; height: 800; visible: true; color: \"white\"\n"
                          "    Text { anchors.centerIn: parent; text: \"Doorstep\"; font.pixelSize: 32 }\n"
                          "}\n"));
    const auto roots = engine.rootObjects();
    auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    if (window == nullptr) {
        std::fprintf(stderr, "doorstep-bench-floor: the window did not load\n");
        return 1;
    }
    bool shown = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&shown] {
        if (shown)
            return;
        shown = true;
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("ready %lld\n",
            static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    return QGuiApplication::exec();
}
