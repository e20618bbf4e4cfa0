/*
 * Loads the localization components in small QML scenes and checks how they react to a change of
 * language, arguments, source object or platform. The fixture writes English and Russian tables to
 * a temporary folder, makes its own preferences and localization system current, then initializes
 * the manager and selects English. Each test loads a scene on top of that and reads the properties
 * of the objects found in it.
 */
#include "engine/core/LocalizationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/platform/Device.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizedString.h"
#include "tests/support/QmlScene.h"

#include "tests/support/TempFolder.h"
#include <QQmlContext>

#include <gtest/gtest.h>

using namespace tamzo;
using Localization::LocalizationManager;

namespace {
/// A component with a value that texts read by name.
class Wallet : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Reward READ Reward NOTIFY rewardChanged)
public:
    [[nodiscard]] QString Reward() const { return _reward; }
    void SetReward(const QString& reward)
    {
        // Stored before the signal, because texts read the property again while the signal is
        // being handled.
        _reward = reward;
        emit rewardChanged();
    }
signals:
    void rewardChanged();

private:
    QString _reward = "50";
};

// The order of the members matters: the system needs the folder's path, and each scope refers to
// the object declared before it. Destruction runs in reverse, so a scope ends before its object
// does.
struct Components : ::testing::Test
{
    Components()
    {
        // The system already exists when the constructor's body runs, so the tables only have to
        // be in place before Initialize.
        folder.Write(
            "en/UI.json", R"({"reward": "Get {Reward} coins", "price": "{Level}: {Price} for {Days} days",
            "days": "days", "title": "Doorstep"})");
        folder.Write(
            "ru/UI.json", R"({"reward": "Получить {Reward} монет", "price": "{Level}: {Price} на {Days} дн.",
            "days": "дней", "title": "Порог"})");
        // ChangeLocal throws until the manager is initialized. English is then chosen explicitly,
        // so the tests don't depend on the language picked at start.
        manager.Initialize();
        manager.ChangeLocal(LocalizationManager::Locales::en);
    }
    // The platform override is global; without this reset, tests run later in the same process
    // would still see Android.
    ~Components() override { Engine::Device::SetPlatformForTests(std::nullopt); }

    Tests::TempFolder folder;
    std::unique_ptr<Engine::Preferences> preferences = Engine::Preferences::InMemory();
    Engine::Preferences::Scope preferencesScope {*preferences};
    Engine::LocalizationSystem system {folder.Path()};
    Engine::LocalizationSystem::Scope systemScope {system};
    LocalizationManager manager;
};
} // namespace

TEST_F(Components, TextsFollowTheLanguageTheirArgumentsAndTheComponentsTheyRead)
{
    // Declared before the scene, so it outlives the bindings that read it.
    Wallet wallet;
    Tests::QmlScene scene;
    // Set before loading, since the bindings are evaluated as the scene is created.
    scene.Engine().rootContext()->setContextProperty("wallet", &wallet);
    std::vector<std::string> errors;
    Engine::Log::SetQuiet(true);
    auto sink = Engine::Log::AddSink([&](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Error)
            errors.emplace_back(line);
    });
    // The price text takes a number from a binding on level, a fraction, and another
    // LocalizedString, so it has to follow three kinds of change.
    auto* root = scene.Load(R"(
import QtQuick
import Doorstep.Framework
Item {
    property int level: 2
    LocalizedString { id: days; objectName: "days"; reference: "UI/days" }
    LocalizedString { objectName: "reward"; reference: "UI/reward"; source: wallet }
    LocalizedString {
        objectName: "price"; reference: "UI/price"
        arguments: ({ Level: level, Price: 1.5, Days: days })
    }
    OnLocaleChangeDoEvent { objectName: "listener"; onStart: true; property int heard: 0; onLocalizeEvent: heard++ }
})");
    ASSERT_NE(root, nullptr) << scene.Warnings();
    auto* reward = scene.Find<Localization::LocalizedString>("reward");
    auto* price = scene.Find<Localization::LocalizedString>("price");
    EXPECT_EQ(reward->Text(), "Get 50 coins");
    EXPECT_EQ(price->Text(), "2: 1.5 for days days");

    wallet.SetReward("75");
    EXPECT_EQ(reward->Text(), "Get 75 coins");
    root->setProperty("level", 3);
    EXPECT_EQ(price->Text(), "3: 1.5 for days days");

    ASSERT_TRUE(manager.ChangeLocal(LocalizationManager::Locales::ru));
    EXPECT_EQ(reward->Text(), "Получить 75 монет");
    EXPECT_EQ(price->Text(), "3: 1,5 на дней дн.") << "a nested text and the number follow the language too";
    // One event in total, counted over the load with onStart set and the single change of
    // language.
    EXPECT_EQ(root->findChild<QObject*>("listener")->property("heard").toInt(), 1);
    Engine::Log::SetQuiet(false);
    // The message is only built when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(scene.Warnings().empty()) << scene.Warnings();
}

TEST_F(Components, ConditionalsFireOneEventAtStart)
{
    // Every run loads a fresh scene. The result joins the two properties in a fixed order, device
    // first, whichever component fires first.
    const auto run = [](const char* condition, bool onStart) {
        Tests::QmlScene scene;
        auto* root = scene.Load(QString(R"(
import QtQuick
import Doorstep.Framework
Item {
    property string device: ""
    property string platform: ""
    readonly property string fired: device + platform
    IfDeviceDo { condition: %1; onStart: %2; onConditionTrueEvent: device += "device-true "; onConditionFalseEvent: device += "device-false " }
    IfPlatformDo { condition: Device.Android; onStart: %2; onConditionTrueEvent: platform += "android"; onConditionFalseEvent: platform += "not-android" }
})")
                                    .arg(condition, onStart ? "true" : "false")
                                    .toUtf8());
        EXPECT_NE(root, nullptr) << scene.Warnings();
        // EXPECT does not stop the lambda, and ASSERT cannot be used where a value is returned, so
        // null is handled here.
        return root != nullptr ? root->property("fired").toString().toStdString() : std::string();
    };
    // Without an override the machine running the test decides: it counts as a PC and not as
    // Android.
    EXPECT_EQ(run("IfDeviceDo.PC", true), "device-true not-android");
    // With onStart off neither branch fires, not even the false one.
    EXPECT_EQ(run("IfDeviceDo.Mobile", false), "");
    // Set before the scenes load, because the conditions are evaluated at start.
    Engine::Device::SetPlatformForTests(Engine::Device::RuntimePlatform::Android);
    EXPECT_EQ(run("IfDeviceDo.Mobile", true), "device-true android");
    EXPECT_EQ(run("IfDeviceDo.PC", true), "device-false android");
}

TEST_F(Components, ATimerIsAuthoredInAScene)
{
    Tests::QmlScene scene;
    auto* root = scene.Load(R"(
import QtQuick
import Doorstep.Framework
Item {
    TimeTimer { objectName: "timer"; type: TimeTimer.Remaining; seconds: 59.5; formatting.formatMinutes: true; formatting.formatSeconds: true }
})");
    ASSERT_NE(root, nullptr) << scene.Warnings();
    auto* timer = root->findChild<QObject*>("timer");
    QString text;
    // Called by name, since the timer is held as a plain QObject. 59.5 is rounded to 60 before
    // minutes are split off, which gives 01:00 and not 00:59.
    QMetaObject::invokeMethod(timer, "formattedTime", Q_RETURN_ARG(QString, text), Q_ARG(float, 59.5F));
    EXPECT_EQ(text, "01:00");
    // Giving a timer its seconds does not start it.
    EXPECT_FALSE(timer->property("isRunning").toBool());
}

#include "LocalizationComponentsTest.moc"
