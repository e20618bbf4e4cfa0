#pragma once

#include "engine/scene/Behaviour.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tamzo::GameBehaviour {

/// Opens the authored web address in the platform's browser.
class OpenUrlTrigger : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url MEMBER Url REQUIRED)

public:
    using Engine::Behaviour::Behaviour;

    Q_INVOKABLE void Trigger();

    QString Url;
};

} // namespace tamzo::GameBehaviour
