/*
 * Holds the bounds, step sizes, delays and mode that drive a regenerating value. Only the mode
 * announces its changes; the other fields are plain members read on use, so a new bound takes
 * effect at the next write of the value.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The rules of a regenerating value. Its mode is shared: every value that uses the asset follows it.
class UpdatableValueConfigSO : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UpdatableValueConfigSO::ValueType type READ Type WRITE SetType NOTIFY typeChanged)
    Q_PROPERTY(UpdatableValueConfigSO::ValueEndType regenerationEndType MEMBER RegenerationEndType)
    Q_PROPERTY(UpdatableValueConfigSO::ValueEndType fatiqueEndType MEMBER FatiqueEndType)
    Q_PROPERTY(float min MEMBER Min)
    Q_PROPERTY(float max MEMBER Max)
    Q_PROPERTY(float regeneration MEMBER Regeneration)
    Q_PROPERTY(float regenerationDelay MEMBER RegenerationDelay)
    Q_PROPERTY(float fatique MEMBER Fatique)
    Q_PROPERTY(float fatiqueDelay MEMBER FatiqueDelay)
    Q_PROPERTY(float startValue MEMBER StartValue)

public:
    enum class ValueType
    {
        Wait = 0,
        Regeneration = 1,
        Fatique = 2
    };
    Q_ENUM(ValueType)
    enum class ValueEndType
    {
        TillEndThenWait = 0,
        // Keeps the mode at the bound, so a value moved off it later steps again.
        Always = 1
    };
    Q_ENUM(ValueEndType)

    using QObject::QObject;

    [[nodiscard]] ValueType Type() const { return _type; }
    void SetType(ValueType type)
    {
        if (_type == type)
            return;
        // Stored before the signal, because listeners read the mode back through Type.
        _type = type;
        emit typeChanged();
    }

    ValueEndType RegenerationEndType = ValueEndType::TillEndThenWait;
    ValueEndType FatiqueEndType = ValueEndType::TillEndThenWait;
    float Min = 0.0F;
    float Max = 1.0F;
    /// Added per regeneration step.
    float Regeneration = 0.0F;
    // Scaled seconds waited before each step, the first included.
    float RegenerationDelay = 1.0F;
    /// Added per fatigue step; negative to lower the value.
    float Fatique = 0.0F;
    float FatiqueDelay = 1.0F;
    // Clamped when applied: 1.5 with Max at 1 starts at 1.
    float StartValue = 0.0F;

signals:
    void typeChanged();

private:
    ValueType _type = ValueType::Wait;
};
