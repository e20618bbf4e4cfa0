#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "game/ui/effects/FadeTransition.h"
#include "game/ui/effects/FadeTransitionConfigSO.h"
#include "game/ui/services/CenterText.h"

#include <QList>
#include <QPointer>
#include <QString>

namespace tamzo::UI {

/// Short full-screen flashes that game code plays by name: a purchase, a warning, falling asleep. Each
/// is two fade steps with a middle between them, where the caller's work happens (the sleep's time jump).
///
/// A newer flash takes the fade over. The one it replaces still runs its pending callbacks at once, its
/// middle (when it had not come yet) and then its end, so nothing that waits on a flash is left waiting.
class UIOneShotEffect : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<tamzo::UI::FadeTransitionConfigSO*> blinkGreen MEMBER _blinkGreen REQUIRED)
    Q_PROPERTY(QList<tamzo::UI::FadeTransitionConfigSO*> blinkYellow MEMBER _blinkYellow REQUIRED)
    Q_PROPERTY(QList<tamzo::UI::FadeTransitionConfigSO*> blinkRed MEMBER _blinkRed REQUIRED)
    Q_PROPERTY(QList<tamzo::UI::FadeTransitionConfigSO*> fallAsleep MEMBER _fallAsleep REQUIRED)
    Q_PROPERTY(QList<tamzo::UI::FadeTransitionConfigSO*> fastSleep MEMBER _fastSleep REQUIRED)
    Q_PROPERTY(QString itemBuyedString MEMBER _itemBuyedString REQUIRED)

public:
    enum class OneShotEffect
    {
        Purchased = 0,
        BlinkGreen = 1,
        BlinkRed = 2,
        BlinkYellow = 3,
        FallAsleep = 5,
        Warning = 6,
        FastSleep = 7
    };
    Q_ENUM(OneShotEffect)

    explicit UIOneShotEffect(QObject* parent = nullptr);

    Q_INVOKABLE void Play(tamzo::UI::UIOneShotEffect::OneShotEffect effect) { Play(effect, {}, {}); }
    void Play(OneShotEffect effect, Engine::Callback<> onEnd, Engine::Callback<> onMiddle = {});

private:
    struct Pending
    {
        Engine::Callback<> onMiddle;
        Engine::Callback<> onEnd;
        bool middleDone = false;
    };
    [[nodiscard]] const QList<FadeTransitionConfigSO*>* Steps(OneShotEffect effect) const;
    void FinishReplaced();

    Engine::Inject<FadeTransition> _fadeTransition {this, "fadeTransition"};
    Engine::Inject<CenterText> _centerText {this, "centerText"};
    QList<FadeTransitionConfigSO*> _blinkGreen;
    QList<FadeTransitionConfigSO*> _blinkYellow;
    QList<FadeTransitionConfigSO*> _blinkRed;
    QList<FadeTransitionConfigSO*> _fallAsleep;
    QList<FadeTransitionConfigSO*> _fastSleep;
    QString _itemBuyedString;
    /// The callbacks of the flash that holds the fade now; a newer one runs them before it starts.
    std::shared_ptr<Pending> _pending;
};

} // namespace tamzo::UI
