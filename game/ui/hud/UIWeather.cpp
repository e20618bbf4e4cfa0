/*
 * Fills a weather tile from one colour, a picture and a name, deriving the gradient's darker end
 * from the same colour.
 */
#include "game/ui/hud/UIWeather.h"

#include "framework/addons/Extensions.h"
#include "game/ui/widgets/Labels.h"

namespace tamzo::Gameplay {

using Addons::Extensions;

void UIWeather::SetInfo(const QColor& colour, const QUrl& sprite, const QString& text)
{
    UI::SetSprite(_imgWeather, sprite);
    UI::SetText(_tmpWeatherName, text);
    // Checked after the picture and name are written, so a tile without a gradient still gets
    // both.
    if (!_weatherGradient)
        return;
    // As eight-bit colours, the way the tile's gradient holds them.
    const QColor start = colour.toRgb();
    _weatherGradient->setProperty("startColor", start);
    _weatherGradient->setProperty("endColor",
        Extensions::ToQColor(Extensions::MakeDarker(Extensions::FromQColor(start), 1.25F)).toRgb());
}

} // namespace tamzo::Gameplay
