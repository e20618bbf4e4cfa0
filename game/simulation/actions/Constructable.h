#pragma once

#include "engine/core/Task.h"
#include "game/model/config/AttributeKeys.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <tsl/ordered_map.h>

namespace tamzo::Gameplay {

class GameTriggersConstructor;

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

    explicit Constructable(QObject* parent = nullptr)
        : QObject(parent)
    { }
    ~Constructable() override = default;

    /// The sequence that owns the step; steps reach the character and the world only through it.
    [[nodiscard]] GameTriggersConstructor* Constructor() const { return _constructor; }
    void SetConstructor(GameTriggersConstructor* constructor) { _constructor = constructor; }

    /// Performs the step; true lets the sequence continue.
    virtual Engine::Task<bool> Trigger() = 0;
    /// A new summary of the step's expected effect; steps with random amounts roll anew on every call.
    virtual TriggerSummary GetSummary() = 0;

private:
    QPointer<GameTriggersConstructor> _constructor;
};

} // namespace tamzo::Gameplay
