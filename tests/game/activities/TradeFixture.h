#pragma once

#include "tests/game/simulation/SceneFixture.h"

#include <QQuickItem>

#include <memory>

namespace tamzo::Test {

/// A street scene for the tests of shops, crafting and homes: a slot, the real content, the clock's
/// handlers and the global services that those panels call (the question dialog, the pop-up message
/// and the one-shot effects), with the panel under test placed by the test.
class TradeFixture : public SceneFixture
{
protected:
    /// Makes the street with `panels` (QML placed inside the scope) and the services around them.
    bool MakeStreet(const QByteArray& panelsQml, const QByteArray& components = "")
    {
        return Make(R"(
import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.Game.Simulation
import Doorstep.Game.Activities
import Doorstep.Test
TestScope {
    components: [fade, caption.centerText, oneShot, dialog.action, popup.message)"
                   + components + R"(]
    Rectangle { id: veil; visible: false; color: "transparent" }
    CenterCaption { id: caption }
    FadeTransition { id: fade; gameObject: veil; image: veil }
    FadeTransitionConfigSO { id: darken; duration: 0.1; color: "green" }
    FadeTransitionConfigSO { id: lighten; duration: 0.1; color: "transparent" }
    UIOneShotEffect {
        id: oneShot
        blinkGreen: [darken, lighten]; blinkYellow: [darken, lighten]; blinkRed: [darken, lighten]
        fallAsleep: [darken, lighten]; fastSleep: [darken, lighten]
        itemBuyedString: "HUD/itemBought"
    }
)" + panelsQml + R"(
    ConfirmDialog { id: dialog; adaptiveMessage: popup.message }
    MessagePopup { id: popup }
})") != nullptr;
    }

    /// What a label shows, its tags left out.
    [[nodiscard]] QString TextOf(const char* name) const
    {
        const QObject* label = Find<QObject>(name);
        const QVariant shown = label->property("displayedText");
        return shown.isValid() ? shown.toString() : label->property("text").toString();
    }
    [[nodiscard]] bool Shows(const char* name) const { return Find<QQuickItem>(name)->isVisible(); }
    [[nodiscard]] QString String(const char* table, const char* key)
    {
        return QString::fromStdString(strings.GetString(table, key));
    }
    /// Every alternative of a text split by "|".
    [[nodiscard]] QStringList Alternatives(const char* table, const char* key)
    {
        return String(table, key).split(QLatin1Char('|'));
    }
    /// Answers the question on screen.
    void Answer(bool yes)
    {
        auto* button = Find<QQuickItem>(yes ? "dialog.yes" : "dialog.no");
        ASSERT_NE(button, nullptr);
        QMetaObject::invokeMethod(button, "pointerClickEvent");
        Run(0.5);
    }
    [[nodiscard]] std::shared_ptr<Gameplay::ItemData> Carry(
        GameData::ItemSO::ItemType type, float durability = 1.0F, int count = 1)
    {
        auto item = std::make_shared<Gameplay::ItemData>(type, durability, count);
        slot->Player->Inventory->Storage.Add(item);
        return item;
    }
};

} // namespace tamzo::Test
