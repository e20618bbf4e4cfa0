// Plays a scenario against a loopback cloud: starts the stand-in server, points the game's settings at
// it (DOORSTEP_CONFIG) with an account to sign in with (DOORSTEP_REFRESH_TOKEN), and runs the scenario
// driver. What the cloud holds and how it misbehaves is said at the head of the scenario file:
//
//     # cloud account refresh-of-ann ann-id Ann
//     # cloud record ann-id save0 fixtures/cloud-slot.json
//     # cloud refuse-sign-in 1
//
// The game signs in silently at start, so a scenario that starts signed out has the cloud refuse that
// first sign-in.
//
// Usage: doorstep-cloud-scenario DRIVER SCENARIO [DRIVER ARGUMENTS...]

#include "engine/core/AppSettings.h"
#include "engine/core/Json.h"
#include "framework/save/EncryptionManager.h"
#include "tests/support/LoopbackServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <exception>
#include <iostream>

using namespace tamzo;
using Tests::LoopbackServer;

namespace {
bool Fail(const QString& line)
{
    std::cerr << "doorstep-cloud-scenario: " << line.toStdString() << '\n';
    return false;
}

/// Reads the scenario's cloud lines into the server; false, with the cause on standard error, on a fault.
bool SetUp(LoopbackServer& server, const QString& scenario, std::string& refreshToken)
{
    QFile file(scenario);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(QStringLiteral("cannot read %1").arg(scenario));
    const QDir base = QFileInfo(scenario).dir();
    QTextStream lines(&file);
    while (!lines.atEnd()) {
        const auto words = lines.readLine().simplified().split(u' ');
        if (words.size() < 3 || words[0] != u"#" || words[1] != u"cloud")
            continue;
        const auto& verb = words[2];
        if (verb == u"account" && words.size() >= 5) {
            const auto name = words.mid(5).join(u' ');
            server.AddAccount({words[3].toStdString(), words[4].toStdString(), name.toStdString(), false});
            if (refreshToken.empty())
                refreshToken = words[3].toStdString();
        } else if (verb == u"record" && words.size() == 6) {
            QFile record(base.filePath(words[5]));
            if (!record.open(QIODevice::ReadOnly))
                return Fail(QStringLiteral("cannot read %1").arg(record.fileName()));
            const auto json = Engine::Json::parse(record.readAll().toStdString(), nullptr, false);
            if (json.is_discarded())
                return Fail(QStringLiteral("%1 is not JSON").arg(record.fileName()));
            server.SetRecord(words[3].toStdString(), words[4].toStdString(),
                Save::EncryptionManager::Encript(json.dump()));
        } else if (verb == u"refuse-sign-in" && words.size() == 4) {
            server.SetFault(
                LoopbackServer::Route::GoogleToken, LoopbackServer::Fault::Refuse, words[3].toInt());
        } else {
            return Fail(QStringLiteral("cannot read the cloud line \"%1\"").arg(words.join(u' ')));
        }
    }
    return true;
}

int Run(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const auto arguments = QCoreApplication::arguments();
    if (arguments.size() < 3)
        return Fail(QStringLiteral("usage: doorstep-cloud-scenario DRIVER SCENARIO [ARGUMENTS...]")), 2;

    LoopbackServer server;
    std::string refreshToken;
    if (!SetUp(server, arguments[2], refreshToken))
        return 2;

    // The built-in settings with the cloud here; the record cipher stays the game's own.
    QTemporaryDir folder;
    auto settings = Engine::Json::parse(std::string(Engine::AppSettings::BuiltInText()));
    settings["webClientId"] = "12345678901-abcdefghijklmnopqrstuvwxyz012345.apps.example.com";
    settings["cloudApiKey"] = "loopback";
    settings["cloudTokenUrl"] = server.GoogleTokenAddress();
    settings["cloudSignInUrl"] = server.SignInAddress();
    settings["cloudDatabaseUrl"] = server.DatabaseAddress();
    const QString config = folder.filePath(QStringLiteral("app.json"));
    QFile configFile(config);
    if (!configFile.open(QIODevice::WriteOnly)
        || configFile.write(QByteArray::fromStdString(settings.dump())) < 0)
        return Fail(QStringLiteral("cannot write %1").arg(config)), 2;
    configFile.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DOORSTEP_CONFIG"), config);
    environment.insert(QStringLiteral("DOORSTEP_REFRESH_TOKEN"), QString::fromStdString(refreshToken));
    QProcess driver;
    driver.setProcessEnvironment(environment);
    driver.setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(&driver, &QProcess::finished, &application, [&](int code, QProcess::ExitStatus status) {
        QCoreApplication::exit(status == QProcess::NormalExit ? code : 1);
    });
    driver.start(arguments[1], arguments.mid(2));
    if (!driver.waitForStarted())
        return Fail(QStringLiteral("cannot start %1").arg(arguments[1])), 2;
    return QCoreApplication::exec();
}
} // namespace

int main(int argc, char* argv[])
{
    try {
        return Run(argc, argv);
    } catch (const std::exception& fault) {
        return Fail(QStringLiteral("stopped: %1").arg(QString::fromUtf8(fault.what()))), 2;
    }
}
