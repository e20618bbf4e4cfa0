/*
 * Shows one caption at a time. `Play` stores the end callback, sets the veil and the text, then
 * starts the list of animations chosen by the type. It does not wait for them: the callback is
 * tied to `Close`, which hides veil and caption first.
 */
#include "game/ui/services/CenterText.h"

#include "engine/scene/SceneLog.h"

#include <QMetaEnum>

namespace tamzo::UI {

const QList<Animations::TweenableAnimation*>& CenterText::AnimationsOf(AnimationType type) const
{
    switch (type) {
    case AnimationType::ScaleSmooth:
        return _scaleSmooth;
    case AnimationType::ScaleSmoothNoHide:
        return _scaleSmoothNoHide;
    case AnimationType::ScaleJump:
        break;
    }
    // ScaleJump arrives here through its `break`, as would a value outside the enumeration, so
    // each path returns a list.
    return _scaleJump;
}

void CenterText::Play(AnimationType type, const QString& text, bool blockRaycast)
{
    // The empty callback also replaces one left by an earlier `Play`.
    Play(type, text, blockRaycast, {});
}

void CenterText::Play(AnimationType type, const QString& text, bool blockRaycast, Engine::Callback<> onEnd)
{
    _onEnd = std::move(onEnd);
    if (_blockRaycast)
        _blockRaycast->setVisible(blockRaycast);
    if (_text)
        _text->setVisible(true);
    if (_textTmp)
        _textTmp->SetText(text);
    const auto& animations = AnimationsOf(type);
    if (animations.isEmpty()) {
        Engine::SceneLog::Fault(this,
            QStringLiteral("%1 has no animations for %2")
                .arg(Engine::SceneLog::Describe(this),
                    QString::fromLatin1(
                        QMetaEnum::fromType<AnimationType>().valueToKey(static_cast<int>(type)))));
    }
    for (auto* animation : animations) {
        if (animation != nullptr)
            animation->Play();
    }
}

void CenterText::Close()
{
    if (_blockRaycast)
        _blockRaycast->setVisible(false);
    if (_text)
        _text->setVisible(false);
    // Runs after the hiding, which would otherwise undo whatever the callback shows.
    _onEnd();
}

} // namespace tamzo::UI
