/*
 * Moves a clamped float in delayed steps chosen by a shared configuration. Follow subscribes to
 * the frame loop while the mode is not Wait, Tick schedules one step, and Regenerate applies it
 * through SetValue and may set the mode back to Wait. That change comes back through the
 * configuration's signal, which runs Follow again and drops the subscription.
 */
#include "framework/addons/UpdatableValue.h"

#include "engine/core/FrameLoop.h"

#include <algorithm>

namespace tamzo::Addons {

UpdatableValue::UpdatableValue(QObject* parent)
    : Behaviour(parent)
{ }

void UpdatableValue::SetConfig(UpdatableValueConfigSO* config)
{
    if (_config == config)
        return;
    QObject::disconnect(_modeConnection);
    _config = config;
    if (_config != nullptr)
        _modeConnection = connect(_config, &UpdatableValueConfigSO::typeChanged, this, [this] {
            emit valueTypeChanged(_config->Type());
            Follow();
        });
    emit configChanged();
    Follow();
}

void UpdatableValue::Start()
{
    ResetValues();
    Follow();
}

void UpdatableValue::SetValue(float value)
{
    if (_config == nullptr)
        return;
    const float old = _value;
    // Clamping needs Min no greater than Max. The reported change is what was really applied: 0.9
    // raised to 1.2 with Max at 1 reports about 0.1.
    _value = std::clamp(value, _config->Min, _config->Max);
    emit valueChanged(_value, _value - old);
}

float UpdatableValue::ValueFillAmount() const
{
    // Measured from zero, not from Min: 2 in a range of 2 to 10 gives 0.2. A zero Max gives 0
    // instead of a division.
    return _config != nullptr && _config->Max != 0.0F ? _value / _config->Max : 0.0F;
}

UpdatableValue::ValueType UpdatableValue::CurrentValueType() const
{
    return _config != nullptr ? _config->Type() : ValueType::Wait;
}

void UpdatableValue::SetCurrentValueType(ValueType type)
{
    if (_config == nullptr || _config->Type() == type)
        return;
    _config->SetType(type); // the configuration's signal reports the change
}

void UpdatableValue::ResetValues()
{
    if (_config != nullptr)
        SetValue(_config->StartValue);
}

void UpdatableValue::Regenerate(float regeneration)
{
    if (_config == nullptr)
        return;
    SetValue(_value + regeneration);
    // Exact comparison works because the clamp returns the bound itself. The sign of the step, not
    // the mode, selects the bound.
    const bool waitAtMin = regeneration < 0.0F && _value == _config->Min
        && _config->FatiqueEndType == UpdatableValueConfigSO::ValueEndType::TillEndThenWait;
    const bool waitAtMax = regeneration > 0.0F && _value == _config->Max
        && _config->RegenerationEndType == UpdatableValueConfigSO::ValueEndType::TillEndThenWait;
    if (waitAtMin || waitAtMax)
        SetCurrentValueType(ValueType::Wait);
}

void UpdatableValue::Follow()
{
    // Only a mode that can move the value needs the frame; a waiting value leaves the loop idle.
    const bool active = _config != nullptr && _config->Type() != ValueType::Wait;
    if (active && !_ticking.IsActive())
        _ticking = Engine::FrameLoop::Current().OnUpdate([this](double) { Tick(); });
    if (!active)
        _ticking.Dispose();
}

void UpdatableValue::Tick()
{
    if (_config == nullptr || _isRegenerating)
        return;
    const auto type = _config->Type();
    float step = 0.0F;
    float delay = 0.0F;
    if (type == ValueType::Regeneration && _value < _config->Max) {
        step = _config->Regeneration;
        delay = _config->RegenerationDelay;
    } else if (type == ValueType::Fatique && _value > _config->Min) {
        step = _config->Fatique;
        delay = _config->FatiqueDelay;
    } else {
        // At a bound with Always the subscription stays, so stepping resumes once the value leaves
        // it.
        return;
    }
    // One step is pending at a time; its size was taken before the delay, so a changed step size
    // counts from the next one.
    _isRegenerating = true;
    // The pending step belongs to this value and ends with it.
    _pending = Engine::FrameLoop::Current().After(delay, Engine::Clock::Scaled, [this, step] {
        Regenerate(step);
        _isRegenerating = false;
    });
}

} // namespace tamzo::Addons
