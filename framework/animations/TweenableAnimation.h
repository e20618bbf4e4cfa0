#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/animations/AdditionalSettings.h"
#include "framework/animations/MovePattern.h"

#include <QtQml/qqmlregistration.h>

namespace tamzo::Animations {

/// A scene component that plays one pattern on one target. It sets its pattern up when it is made
/// (taking the states of its pattern asset when it uses one); a pattern that plays while enabled starts
/// each time the component's item is shown, and a looping one stops when it is hidden.
///
/// Playing never changes the pattern's play mode: to play backwards, set it to reversed first.
class TweenableAnimation : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("TweenableAnimation is the base of the animations")
    Q_PROPERTY(tamzo::Animations::AdditionalSettings* additionalSettings READ Settings CONSTANT)

public:
    explicit TweenableAnimation(QObject* parent = nullptr);
    ~TweenableAnimation() override;

    [[nodiscard]] virtual MovePattern* Pattern() const = 0;
    /// Takes `pattern`'s states (shared, not copied) and modes; neither restarts nor moves the animation.
    virtual void Copy(MovePattern* pattern) = 0;

    Q_INVOKABLE void Play();
    Q_INVOKABLE void PlayFrom(int stateId);
    Q_INVOKABLE void PlayFromEnd();
    Q_INVOKABLE void Replay();
    Q_INVOKABLE void Stop();
    Q_INVOKABLE void Complete();

    [[nodiscard]] AdditionalSettings* Settings() const { return _settings; }

protected:
    /// What each kind does when it is made: copy its asset, set its pattern up on its target.
    virtual void OnCreated() = 0;

    void Awake() override { OnCreated(); }
    /// Takes `pattern`'s states into `own` when it is of the same kind, and says so in the log when not.
    template <typename P> void CopySameKind(P& own, MovePattern* pattern)
    {
        if (auto* same = qobject_cast<P*>(pattern))
            own.Copy(*same);
        else
            FaultOtherKind();
    }
    /// Takes the pattern of the asset `config` when `useConfig` asks for one, and says so when it names none.
    template <typename SO> void CopyConfig(bool useConfig, const SO* config)
    {
        if (!useConfig)
            return;
        if (config != nullptr)
            Copy(config->Pattern);
        else
            FaultNoConfig();
    }
    void OnEnable() override;
    void OnDisable() override;

private:
    void FaultOtherKind();
    void FaultNoConfig();

    AdditionalSettings* _settings;
};

} // namespace tamzo::Animations
