#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/localization/LocalizedString.h"

#include <QPointer>
#include <QQuickItem>

namespace tamzo::UI {

/// The parts of one slider row of the settings: the slider, its text and the localized text that reads
/// the row's value.
class UISlider : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// A slider item: it has a `value`.
    Q_PROPERTY(QQuickItem* slider MEMBER Slider REQUIRED)
    Q_PROPERTY(QQuickItem* text MEMBER Text REQUIRED)
    Q_PROPERTY(tamzo::Localization::LocalizedString* localizedEvent MEMBER LocalizedEvent)

public:
    using Behaviour::Behaviour;

    QPointer<QQuickItem> Slider;
    QPointer<QQuickItem> Text;
    QPointer<Localization::LocalizedString> LocalizedEvent;

    [[nodiscard]] float Value() const { return Slider ? Slider->property("value").toFloat() : 0.0F; }
    void SetValue(float value)
    {
        if (Slider)
            Slider->setProperty("value", value);
    }
};

} // namespace tamzo::UI
