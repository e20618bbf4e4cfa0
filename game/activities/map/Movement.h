#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "game/model/config/ItemsDictSO.h"
#include "game/model/save/SlotSave.h"
#include "game/model/world/PanelsHandler.h"
#include "game/ui/audio/SoundPlayer.h"
#include "game/ui/services/PanelAnimator.h"
#include "game/ui/widgets/UILineDrawer.h"

#include <QColor>
#include <QList>
#include <QPointer>

namespace tamzo::Gameplay {

/// The small travel panel that plays a walk: a progress line, the cheerfulness it costs draining away,
/// and the sound of steps, while the game clock waits. It shows the cost; it changes nothing itself.
class Movement : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamzo::Animations::PanelAnimator* panel MEMBER _panel REQUIRED)
    Q_PROPERTY(tamzo::UI::UILineDrawer* animatedLine MEMBER _animatedLine REQUIRED)
    Q_PROPERTY(tamzo::UI::UILineDrawer* attributeLine MEMBER _attributeLine REQUIRED)
    Q_PROPERTY(tamzo::Audio::SoundPlayer* walkSound MEMBER _walkSound REQUIRED)
    Q_PROPERTY(QList<QColor> animatedLineColors MEMBER _animatedLineColors REQUIRED)
    Q_PROPERTY(QList<QColor> attributesColors MEMBER _attributesColors REQUIRED)

public:
    explicit Movement(QObject* parent = nullptr);

    /// Opens the panel, plays both lines over `duration` seconds of scaled time, shortened by the worn
    /// accessories' speed bonus, and completes once the panel has closed. The lines show cheerfulness
    /// going from `fromFill` to `toFill`, as fractions of 100.
    Engine::Task<void> Play(float duration, float fromFill, float toFill);

    /// The seconds a walk of `duration` lasts with these accessories: a bonus of 1 or more makes it instant.
    [[nodiscard]] float WalkDuration(float duration) const;

private:
    Engine::Inject<Save::SlotSave> _save {this, "save"};
    Engine::Inject<Gameplay::PanelsHandler> _timeHandler {this, "timeHandler"};
    Engine::Inject<const GameData::ItemsDictSO> _itemsDictSO {this, "itemsDictSO"};
    QPointer<Animations::PanelAnimator> _panel;
    QPointer<UI::UILineDrawer> _animatedLine;
    QPointer<UI::UILineDrawer> _attributeLine;
    QPointer<Audio::SoundPlayer> _walkSound;
    QList<QColor> _animatedLineColors;
    QList<QColor> _attributesColors;
};

} // namespace tamzo::Gameplay
