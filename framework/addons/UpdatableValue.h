#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/addons/UpdatableValueConfigSO.h"

#include <QPointer>

namespace tamzo::Addons {

/// A float kept between its configuration's bounds that regenerates or fatigues by one step per delay of
/// scaled time while its mode says so.
class UpdatableValue : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UpdatableValueConfigSO* config READ Config WRITE SetConfig NOTIFY configChanged REQUIRED)
    Q_PROPERTY(float value READ Value WRITE SetValue NOTIFY valueChanged)
    Q_PROPERTY(float valueFillAmount READ ValueFillAmount NOTIFY valueChanged)
    Q_PROPERTY(UpdatableValueConfigSO::ValueType currentValueType READ CurrentValueType WRITE
            SetCurrentValueType NOTIFY valueTypeChanged)

public:
    using ValueType = UpdatableValueConfigSO::ValueType;

    explicit UpdatableValue(QObject* parent = nullptr);

    [[nodiscard]] UpdatableValueConfigSO* Config() const { return _config; }
    void SetConfig(UpdatableValueConfigSO* config);
    [[nodiscard]] float Value() const { return _value; }
    /// Clamps to the bounds and reports the new value and its change, even when nothing changed.
    void SetValue(float value);
    [[nodiscard]] float ValueFillAmount() const;
    [[nodiscard]] ValueType CurrentValueType() const;
    /// Writes the mode into the shared configuration.
    void SetCurrentValueType(ValueType type);

    Q_INVOKABLE void ResetValues();
    /// One step: adds `regeneration`, then waits at a bound when the end type says so.
    Q_INVOKABLE void Regenerate(float regeneration);

    /// Starts the value (`ResetValues`); scenes get it when the component starts.
    void Start() override;

signals:
    void configChanged();
    void valueChanged(float value, float change);
    void valueTypeChanged(UpdatableValueConfigSO::ValueType type);

private:
    void Follow();
    void Tick();

    QPointer<UpdatableValueConfigSO> _config;
    float _value = 0.0F;
    bool _isRegenerating = false;
    Engine::Subscription _ticking;
    Engine::Subscription _pending;
    QMetaObject::Connection _modeConnection;
};

} // namespace tamzo::Addons
