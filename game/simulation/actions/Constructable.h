#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Container.h"
#include "game/model/config/AttributeKeys.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <tsl/ordered_map.h>

#include <memory>

namespace tamzo::Gameplay {

class GameTriggersConstructor;
class Player;
class World;

/// One step of an action sequence. A step awaits whatever it needs (a dialog, a mini-game, a walk) and
/// answers true to let the sequence go on or false to stop it there.
///
/// Steps are authored inside a `GameTriggersConstructor` in a scene, or built in code with their
/// `Build` operation and handed to the sequence with `SetSequence`.
class Constructable : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Constructable is the base of the action steps")

public:
    using AttributeType = GameData::AttributeKeys::AttributeType;

    /// What a step expects to do: the change of each attribute, the minutes spent and the money earned
    /// (positive) or paid (negative).
    struct TriggerSummary
    {
        tsl::ordered_map<AttributeType, float> Attributes;
        int TimeSpend = 0;
        int MoneyValue = 0;
    };

    explicit Constructable(QObject* parent = nullptr);
    ~Constructable() override;

    /// The sequence that owns the step; steps reach the character and the world only through it.
    [[nodiscard]] GameTriggersConstructor* Constructor() const;
    void SetConstructor(GameTriggersConstructor* constructor);

    /// Performs the step; true lets the sequence continue.
    virtual Engine::Task<bool> Trigger() = 0;
    /// A new summary of the step's expected effect; steps with random amounts roll anew on every call.
    virtual TriggerSummary GetSummary() = 0;

protected:
    /// The character and the world of the owning sequence. A step that runs before its sequence was
    /// initialised is a programming fault: these throw, and the sequence ends the run with an error line.
    [[nodiscard]] Gameplay::Player& GetPlayer() const;
    [[nodiscard]] Gameplay::World& GetWorld() const;

    /// A content asset (a catalogue) offered by the scope of the scene the step lives in, for steps
    /// authored in a scene; none outside a scene or when the scope does not offer it.
    template <typename T> [[nodiscard]] std::shared_ptr<const T> FindAsset() const
    {
        const auto* container = SceneContainer();
        return container ? container->template ResolveShared<const T>() : nullptr;
    }

private:
    [[nodiscard]] const Engine::Container* SceneContainer() const;

    QPointer<GameTriggersConstructor> _constructor;
};

} // namespace tamzo::Gameplay
