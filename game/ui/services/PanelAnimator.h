#pragma once

#include "engine/core/Callback.h"
#include "engine/platform/audio/AudioManager.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "framework/animations/TweenableAnimation.h"
#include "game/model/config/AudioLibraryKeys.h"

#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>

#include <vector>

namespace tamzo::Animations {

/// Opens and closes a panel through its animations: shown at once and played forwards from its first
/// state, played backwards to close and hidden at the end. While the panel is open its blocker keeps
/// touches from what lies behind; while it closes the panel itself takes none.
///
/// It does not pause the game clock; panels that pause it do so themselves.
class PanelAnimator : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool playSoundOnOpen MEMBER _playSoundOnOpen NOTIFY changed)
    Q_PROPERTY(bool playSoundOnClose MEMBER _playSoundOnClose NOTIFY changed)
    Q_PROPERTY(
        tamzo::GameData::AudioLibraryKeys::AudioLibrarySounds soundOnOpen MEMBER _soundOnOpen NOTIFY changed)
    Q_PROPERTY(tamzo::GameData::AudioLibraryKeys::AudioLibrarySounds soundOnClose MEMBER _soundOnClose NOTIFY
            changed)
    Q_PROPERTY(QQuickItem* panel MEMBER _panel NOTIFY changed REQUIRED)
    Q_PROPERTY(QQuickItem* raycastBlocker MEMBER _raycastBlocker NOTIFY changed)
    Q_PROPERTY(
        tamzo::Animations::TweenableAnimation* mainAnimation MEMBER _mainAnimation NOTIFY changed REQUIRED)
    Q_PROPERTY(QQmlListProperty<tamzo::Animations::TweenableAnimation> animations READ Animations)
    Q_PROPERTY(bool isPanelActive READ IsPanelActive NOTIFY activeChanged)

public:
    explicit PanelAnimator(QObject* parent = nullptr);
    ~PanelAnimator() override;

    Q_INVOKABLE void Open();
    /// Stores `onOpen` (kept: a later `Open()` runs it again), then opens.
    void Open(Engine::Callback<> onOpen);
    Q_INVOKABLE void Close();
    /// Stores `onClose` (run once, when the panel has closed), then closes.
    void Close(Engine::Callback<> onClose);

    [[nodiscard]] bool IsPanelActive() const;
    [[nodiscard]] bool canClose() const { return IsPanelActive(); }

    QQmlListProperty<TweenableAnimation> Animations();

    Engine::Inject<Engine::AudioManager> _audio {this, "audio"};

signals:
    void changed();
    void activeChanged();

private:
    void OnOpen();
    void OnClose();
    void PlaySound(AudioLibrarySounds sound);
    [[nodiscard]] std::vector<TweenableAnimation*> All() const;

    Engine::Callback<> _onOpen;
    Engine::Callback<> _onClose;
    bool _playSoundOnOpen = false;
    bool _playSoundOnClose = false;
    AudioLibrarySounds _soundOnOpen = AudioLibrarySounds::Ambience;
    AudioLibrarySounds _soundOnClose = AudioLibrarySounds::Ambience;
    QPointer<QQuickItem> _panel;
    QPointer<QQuickItem> _raycastBlocker;
    QPointer<TweenableAnimation> _mainAnimation;
    QList<TweenableAnimation*> _animations;
    /// Shown by this animator's own hand, whatever its parents are.
    bool _shownBySelf = false;
    Engine::Subscription _endListener;
};

} // namespace tamzo::Animations
