/*
 * Starts the game and enters Qt's event loop; a failed start returns 1 without entering it.
 */
#include "app/Application.h"

#include "doorstep_qml_plugins.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Doorstep"));
    tamzo::App::Application::InstallMessageHandler();
    tamzo::App::Application game({});
    if (!game.Start())
        return 1;
    return QGuiApplication::exec();
}
