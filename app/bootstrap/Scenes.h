#pragma once

#include "engine/scene/Behaviour.h"

#include <QMetaEnum>
#include <QString>

namespace tamzo::SceneManagment {

/// Names the application's scenes. The code the scene loader knows a scene by is the name of its value.
class Scenes : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Scene
    {
        Menu = 0,
        Game = 1
    };
    Q_ENUM(Scene)

    using Behaviour::Behaviour;

    /// "Menu" or "Game".
    static QString CodeOf(Scene scene)
    {
        return QString::fromLatin1(QMetaEnum::fromType<Scene>().valueToKey(static_cast<int>(scene)));
    }
};

} // namespace tamzo::SceneManagment
