#pragma once

#include "engine/core/Log.h"

#include <QMetaObject>
#include <QObject>

#include <string>

namespace tamzo::Gameplay {

/// Plays and stops a screen effect of the scene by its `Play` and `Stop` operations, whatever its class:
/// the character's machines drive their effects through these calls alone.
class SceneEffect
{
public:
    /// `Play(amount)`: the effect's strength, 0 to 1.
    static void Play(QObject* effect, float amount)
    {
        if (effect && !QMetaObject::invokeMethod(effect, "Play", Q_ARG(float, amount)))
            Refused(*effect, "play");
    }
    /// `Play(flag)`: an effect played with a choice (whether the death screen offers a revival).
    static void Play(QObject* effect, bool flag)
    {
        if (effect && !QMetaObject::invokeMethod(effect, "Play", Q_ARG(bool, flag)))
            Refused(*effect, "play");
    }
    static void Stop(QObject* effect)
    {
        if (effect && !QMetaObject::invokeMethod(effect, "Stop"))
            Refused(*effect, "stop");
    }

private:
    static void Refused(const QObject& effect, const char* what)
    {
        Engine::Log::Warning(
            std::string("The effect ") + effect.metaObject()->className() + " cannot " + what);
    }
};

} // namespace tamzo::Gameplay
