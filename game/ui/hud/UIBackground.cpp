/*
 * Picks a background from the minute of the day and cross-fades to it. Initialize() sets the first
 * picture without a fade; after that OnMinute() queues a switch when a range with another
 * background is entered. The queue hands an item to ContinueBackground(), which waits out its
 * delay and calls Switch(), and the end of the fade lets the queue go on.
 */
#include "game/ui/hud/UIBackground.h"

#include "engine/core/Tween.h"
#include "engine/scene/SceneLog.h"
#include "game/ui/widgets/Labels.h"

#include <QMetaEnum>

namespace tamzo::UI {

UIBackground::UIBackground(QObject* parent)
    : Behaviour(parent)
{ }

void UIBackground::SetTimeBackgrounds(const QVariantList& ranges)
{
    _authoredRanges = ranges;
    _timeBackgrounds.clear();
    for (const auto& entry : ranges) {
        const QVariantMap range = entry.toMap();
        if (!range.contains(QStringLiteral("from")) || !range.contains(QStringLiteral("to"))
            || !range.contains(QStringLiteral("background"))) {
            Engine::SceneLog::Fault(this,
                QStringLiteral("%1: a time range needs 'from', 'to' and 'background'")
                    .arg(Engine::SceneLog::Describe(this)));
            // A faulty entry is reported and left out, while the other ranges still take effect.
            continue;
        }
        _timeBackgrounds.push_back(
            {range.value(QStringLiteral("from")).toInt(), range.value(QStringLiteral("to")).toInt(),
                static_cast<BackgroundType>(range.value(QStringLiteral("background")).toInt())});
    }
}

// The enumerator's own name is the key into the sprite map, so renaming one means renaming the
// scene's key too. A name the map lacks gives an empty URL.
QUrl UIBackground::Picture(BackgroundType background) const
{
    const char* name = QMetaEnum::fromType<BackgroundType>().valueToKey(static_cast<int>(background));
    return _backgroundSprites.value(QString::fromLatin1(name)).toUrl();
}

void UIBackground::Initialize()
{
    if (!IsStarted())
        return; // its scope could not give it a slot, and said so
    // Built before the clock subscription, because OnMinute() plays into this queue.
    _switchBackgroundsQueue = std::make_unique<Addons::QueueProcessor<BackgroundQueue>>(
        [this](const BackgroundQueue& item) { ContinueBackground(item); });
    _save->World->Time().Skip(1).Subscribe(this, &UIBackground::OnMinute);
    const int now = _save->World->Time().Value();
    // The loop does not stop at a match, so where ranges overlap the last one decides.
    for (const auto& range : _timeBackgrounds) {
        if (now >= range.From && now <= range.To && !_backgrounds.isEmpty()) {
            _frontPicture = Picture(range.Background);
            SetSprite(_backgrounds[0], _frontPicture);
        }
    }
}

void UIBackground::OnMinute(int minute)
{
    // Compared with the background last queued, not the one on screen, so the minutes that pass
    // during a delay or a fade do not queue the same switch again.
    for (const auto& range : _timeBackgrounds) {
        if (minute < range.From || minute > range.To || range.Background == _background)
            continue;
        SetBackground(BackgroundQueue(range.Background, 1.0F));
        _background = range.Background;
    }
}

// Needs Initialize() to have built the queue; the pointer is null until then.
void UIBackground::SetBackground(const BackgroundQueue& item)
{
    _switchBackgroundsQueue->Play(item);
}

void UIBackground::ContinueBackground(const BackgroundQueue& item)
{
    if (item.Delay <= 0.0F) {
        Switch(item.Background);
        return;
    }
    _delay.Start(item.Delay, Engine::Ease::Linear, Engine::Clock::Scaled, nullptr,
        [this, background = item.Background] { Switch(background); });
}

void UIBackground::Switch(BackgroundType background)
{
    if (_backgrounds.size() < 2)
        return;
    QQuickItem* front = _backgrounds[0];
    QQuickItem* copy = _backgrounds[1];
    // The copy takes the picture the front was given, which a hidden front has not loaded yet.
    SetSprite(copy, _frontPicture);
    // The copy must be opaque with the old picture before the front changes, or the new picture
    // would show at once instead of fading in.
    copy->setOpacity(1.0);
    _frontPicture = Picture(background);
    SetSprite(front, _frontPicture);
    emit switchedEvent(background);
    QPointer<QQuickItem> fading = copy;
    _backgroundAnimated.Start(
        _crossFadeSeconds, Engine::Ease::InOutSine, Engine::Clock::Scaled,
        [fading](float t) {
            // The copy fades out to uncover the front: at t = 0.25 its opacity is 0.75. The
            // pointer is guarded because the item may be destroyed during the fade.
            if (fading)
                fading->setOpacity(1.0 - t);
        },
        [this] { _switchBackgroundsQueue->Continue(); });
}

} // namespace tamzo::UI
