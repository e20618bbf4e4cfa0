#pragma once

#include "engine/scene/Behaviour.h"
#include "game/ui/widgets/SlicedFillAnimator.h"
#include "game/ui/widgets/UITextButton.h"

#include <QPointer>

namespace tamzo::UI {

/// What the jobs screen keeps of one job's button: the button, its progress bar and its sequence.
class UIJobButton : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamzo::UI::UITextButton* button MEMBER Button REQUIRED)
    Q_PROPERTY(tamzo::UI::SlicedFillAnimator* levelingFill MEMBER LevelingFill REQUIRED)
    /// The job's action sequence (the layer below the interface owns its type).
    Q_PROPERTY(QObject* constructor MEMBER Constructor REQUIRED)

public:
    using Behaviour::Behaviour;

    QPointer<UITextButton> Button;
    QPointer<SlicedFillAnimator> LevelingFill;
    QPointer<QObject> Constructor;
};

} // namespace tamzo::UI
