/*
 * Drives a panel's visibility, touch and sounds together with its animations. `Open` shows the
 * panel and then plays forwards; `Close` turns off its touch and plays backwards, and the hiding
 * waits for `OnClose`. The main animation alone reports the end in both directions, while the
 * others just play along. `_endListener` holds the subscription for whichever direction was
 * started last.
 */
#include "game/ui/services/PanelAnimator.h"

#include "game/ui/audio/AudioLibrary.h"

namespace tamzo::Animations {

PanelAnimator::PanelAnimator(QObject* parent)
    : Behaviour(parent)
{ }

PanelAnimator::~PanelAnimator() = default;

QQmlListProperty<TweenableAnimation> PanelAnimator::Animations()
{
    return {this, &_animations};
}

// Lists the main animation first, then the others without their null entries, so callers can use
// each pointer unchecked.
std::vector<TweenableAnimation*> PanelAnimator::All() const
{
    std::vector<TweenableAnimation*> all;
    if (_mainAnimation)
        all.push_back(_mainAnimation);
    for (auto* animation : _animations) {
        if (animation != nullptr)
            all.push_back(animation);
    }
    return all;
}

bool PanelAnimator::IsPanelActive() const
{
    // `isVisible` also depends on the parents: a shown panel inside a hidden item counts as
    // inactive. `_shownBySelf` covers that case in `Close`.
    return _panel && _panel->isVisible();
}

void PanelAnimator::PlaySound(AudioLibrarySounds sound)
{
    if (_audio)
        _audio->Play(Audio::AudioLibrary::ClipName(sound), Audio::AudioLibrary::ChannelOf(sound));
}

void PanelAnimator::Open(Engine::Callback<> onOpen)
{
    _onOpen = std::move(onOpen);
    Open();
}

void PanelAnimator::Open()
{
    // Without the panel or the main animation nothing starts, and a stored `onOpen` is not run.
    if (!_panel || !_mainAnimation)
        return;
    if (_playSoundOnOpen)
        PlaySound(_soundOnOpen);
    _shownBySelf = true;
    _panel->setVisible(true);
    _panel->setEnabled(true);
    if (_raycastBlocker)
        _raycastBlocker->setEnabled(true);
    emit activeChanged();
    // Connected before the animations start, so that even an end reached at once is heard.
    _endListener = _mainAnimation->Settings()->OnAnimationEnd.Connect([this] { OnOpen(); });
    for (auto* animation : All()) {
        animation->Pattern()->PlayMode = MovePattern::PatternPlayMode::Normal;
        // Each animation is put at state 0 without motion and then played towards state 1,
        // wherever an earlier run had left it.
        animation->Pattern()->SetStateInstantly(0);
        animation->PlayFrom(1);
    }
}

void PanelAnimator::OnOpen()
{
    _onOpen();
}

void PanelAnimator::Close(Engine::Callback<> onClose)
{
    _onClose = std::move(onClose);
    Close();
}

void PanelAnimator::Close()
{
    if (!_panel || !_mainAnimation)
        return;
    if (_panel->isVisible()) {
        // What lies behind answers again at once; the closing panel answers nothing.
        if (_raycastBlocker)
            _raycastBlocker->setEnabled(false);
        _panel->setEnabled(false);
        if (_playSoundOnClose)
            PlaySound(_soundOnClose);
        _endListener = _mainAnimation->Settings()->OnAnimationEnd.Connect([this] { OnClose(); });
        for (auto* animation : All()) {
            animation->Pattern()->PlayMode = MovePattern::PatternPlayMode::Reversed;
            // Mirrors the opening, which starts one past the first state: with 4 tweenables the
            // last index is 3, so the way back starts at 4 - 2 = 2.
            animation->PlayFrom(animation->Pattern()->TweenableCount() - 2);
        }
        return;
    }
    if (_shownBySelf) {
        // Shown, but inside something hidden: put away at once, and nobody is told.
        _shownBySelf = false;
        _panel->setVisible(false);
        emit activeChanged();
    }
}

void PanelAnimator::OnClose()
{
    _endListener.Dispose();
    // Taken out of the member before it is called, so that it runs once and a new `onClose` stored
    // by the callback itself is not wiped.
    auto onClose = std::move(_onClose);
    _onClose.Reset();
    // Hidden before the callback, so that a callback which opens the panel again leaves it open.
    _shownBySelf = false;
    if (_panel)
        _panel->setVisible(false);
    emit activeChanged();
    onClose();
}

} // namespace tamzo::Animations
