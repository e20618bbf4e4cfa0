#pragma once

#include "engine/core/Reactive.h"
#include "engine/scene/Label.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tamzo::UI {

/// A label that tells whoever listens when its text changes: a write of the same text says nothing.
class EventableTextLabel : public Engine::Label
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Label::Label;

    Engine::Subject<QString> OnTextChanged;

protected:
    void OnTextWritten(bool changed) override
    {
        if (changed)
            OnTextChanged.OnNext(Text());
    }
};

} // namespace tamzo::UI
