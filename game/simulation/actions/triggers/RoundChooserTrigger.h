#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "game/ui/pointer/RoundChooser.h"

#include <QPointF>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tamzo::Gameplay {

/// Opens the shared dial for a whole-number choice in its range and reports the confirmed value
/// (`goodResult`) or the cancelled one (`badResult`).
class RoundChooserTrigger : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// x: the value at the start of the dial, y: at its end.
    Q_PROPERTY(QPointF range MEMBER _range REQUIRED)
    /// "Table/key" of the dial's caption.
    Q_PROPERTY(QString actionText MEMBER _actionText REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::RoundChooser::Format format MEMBER _format)
    Q_PROPERTY(bool isApproximate MEMBER _isApproximate)

public:
    using Engine::Behaviour::Behaviour;

    Q_INVOKABLE void Trigger();

    Engine::Inject<RoundChooser> _roundChooser {this, "roundChooser"};

signals:
    void goodResult(int value);
    void badResult(int value);

private:
    QPointF _range;
    QString _actionText;
    RoundChooser::Format _format = RoundChooser::Format::None;
    bool _isApproximate = false;
};

} // namespace tamzo::Gameplay
