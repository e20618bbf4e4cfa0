#pragma once

#include "engine/core/Reactive.h"
#include "engine/scene/Label.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tamzo::UI {

/// A text that tells whoever listens of every write, changed or not.
class EventableText : public Engine::Label
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Label::Label;

    Engine::Subject<QString> OnTextChanged;

protected:
    void OnTextWritten(bool) override { OnTextChanged.OnNext(Text()); }
};

} // namespace tamzo::UI
