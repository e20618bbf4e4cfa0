#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "framework/addons/QueueProcessor.h"
#include "framework/animations/Motion.h"
#include "game/model/save/SlotSave.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <vector>

namespace tamzo::UI {

/// The city behind the main screen at night, in the morning and by day, cross-fading from one to the
/// next as the clock passes into each time range; switches queue and play one after the other.
class UIBackground : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    /// Background name to its picture.
    Q_PROPERTY(QVariantMap backgroundSprites MEMBER _backgroundSprites REQUIRED)
    /// Ranges in order, each `{ "from": minute, "to": minute, "background": UIBackground.Night }`, both
    /// minutes included.
    Q_PROPERTY(QVariantList timeBackgrounds READ TimeBackgrounds WRITE SetTimeBackgrounds REQUIRED)
    /// [0] shows the current picture, [1] carries the previous one over it while they cross-fade.
    Q_PROPERTY(QList<QQuickItem*> backgrounds MEMBER _backgrounds REQUIRED)
    Q_PROPERTY(float crossFadeSeconds MEMBER _crossFadeSeconds)

public:
    enum class BackgroundType
    {
        Night = 0,
        Morning = 1,
        Day = 2
    };
    Q_ENUM(BackgroundType)

    /// One queued switch.
    struct BackgroundQueue
    {
        using BackgroundType = UIBackground::BackgroundType;
        BackgroundQueue(BackgroundType background, float delay)
            : Background(background)
            , Delay(delay)
        { }
        BackgroundType Background;
        float Delay;
    };
    struct TimeBackground
    {
        int From = 0;
        int To = 0;
        BackgroundType Background = BackgroundType::Night;
    };

    explicit UIBackground(QObject* parent = nullptr);

    void Initialize() override;
    void SetBackground(const BackgroundQueue& item);

    [[nodiscard]] BackgroundType LastQueued() const { return _background; }
    [[nodiscard]] QVariantList TimeBackgrounds() const { return _authoredRanges; }
    void SetTimeBackgrounds(const QVariantList& ranges);

signals:
    /// A cross-fade began toward `background`.
    void switchedEvent(tamzo::UI::UIBackground::BackgroundType background);

private:
    void OnMinute(int minute);
    void ContinueBackground(const BackgroundQueue& item);
    void Switch(BackgroundType background);
    [[nodiscard]] QUrl Picture(BackgroundType background) const;

    Engine::Inject<Save::SlotSave> _save {this, "save"};
    std::unique_ptr<Addons::QueueProcessor<BackgroundQueue>> _switchBackgroundsQueue;
    BackgroundType _background = BackgroundType::Night;
    QVariantMap _backgroundSprites;
    QVariantList _authoredRanges;
    std::vector<TimeBackground> _timeBackgrounds;
    QList<QQuickItem*> _backgrounds;
    /// The picture last given to the front, loaded or still waiting for the city to show.
    QUrl _frontPicture;
    float _crossFadeSeconds = 1.0F;
    Animations::Motion _delay;
    Animations::Motion _backgroundAnimated;
};

} // namespace tamzo::UI
