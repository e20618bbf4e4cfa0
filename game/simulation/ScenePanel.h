#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "game/ui/services/PanelAnimator.h"

#include <QMetaObject>
#include <QObject>
#include <QVariant>

#include <string>

namespace tamzo::Gameplay {

/// Opens and closes a panel of the scene through its panel animator's `Open` and `Close` operations.
/// What follows a panel's closing (the attribute bar going back to its place) is bound in the scene.
class ScenePanel
{
public:
    static void Open(QObject* panel) { Call(panel, "Open"); }
    static void Close(QObject* panel) { Call(panel, "Close"); }
    /// Closes the panel and runs `onClosed` once it has closed: at the end of a panel animator's closing,
    /// at once for a panel that closes at once.
    static void Close(QObject* panel, Engine::Callback<> onClosed)
    {
        if (auto* animator = qobject_cast<Animations::PanelAnimator*>(panel)) {
            animator->Close(std::move(onClosed));
            return;
        }
        Close(panel);
        onClosed();
    }
    /// Whether the panel shows now.
    static bool IsActive(const QObject* panel)
    {
        if (!panel)
            return false;
        const QVariant active = panel->property("isPanelActive");
        return active.isValid() ? active.toBool() : panel->property("visible").toBool();
    }

private:
    static void Call(QObject* panel, const char* operation)
    {
        if (panel && !QMetaObject::invokeMethod(panel, operation))
            Engine::Log::Warning(
                std::string("The panel ") + panel->metaObject()->className() + " cannot " + operation);
    }
};

} // namespace tamzo::Gameplay
