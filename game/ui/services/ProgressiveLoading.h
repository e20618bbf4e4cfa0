#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/FilledImage.h"
#include "framework/animations/Motion.h"
#include "game/ui/services/PanelAnimator.h"

#include <QPointer>

namespace tamzo::UI {

/// The thin bar that shows a wait: either progress that code reports (`SetProgress`), or a time limit
/// that fills by itself and then gives up (`SetTimeout`).
///
/// A new time limit replaces a running one, whose end is then never reached: only the latest limit
/// closes the bar and calls back.
class ProgressiveLoading : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamzo::Animations::PanelAnimator* animator MEMBER _animator NOTIFY changed REQUIRED)
    Q_PROPERTY(tamzo::Engine::FilledImage* fill MEMBER _fill NOTIFY changed REQUIRED)

public:
    enum class ProgressiveLoadingType
    {
        Progressive,
        Timeout
    };
    Q_ENUM(ProgressiveLoadingType)

    static constexpr double PROGRESS_SECONDS = 0.1;

    explicit ProgressiveLoading(QObject* parent = nullptr);
    ~ProgressiveLoading() override;

    /// Fills the bar over `duration` seconds of scaled time, then closes it and calls `onTimeout`.
    void SetTimeout(float duration, Engine::Callback<> onTimeout);
    Q_INVOKABLE void SetTimeout(float duration);
    Q_INVOKABLE void StartLoading(tamzo::UI::ProgressiveLoading::ProgressiveLoadingType type);
    Q_INVOKABLE void SetProgressive();
    /// Fills to `progress` in a tenth of a second, then closes the bar; only while showing progress.
    Q_INVOKABLE void SetProgress(float progress);
    Q_INVOKABLE void Stop();

    [[nodiscard]] ProgressiveLoadingType CurrentType() const { return _currentType; }

signals:
    void changed();

protected:
    void Start() override;

private:
    void FillTo(float goal, double seconds, std::function<void()> onEnd);

    QPointer<Animations::PanelAnimator> _animator;
    QPointer<Engine::FilledImage> _fill;
    ProgressiveLoadingType _currentType = ProgressiveLoadingType::Progressive;
    Animations::Motion _motion;
};

} // namespace tamzo::UI
