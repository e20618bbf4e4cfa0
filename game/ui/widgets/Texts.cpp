/*
 * Converts localized standard strings to QString, for scene references and content texts alike.
 */
#include "game/ui/widgets/Texts.h"

#include "game/ui/widgets/Labels.h"

namespace tamzo::UI {

QString Text(const QString& reference)
{
    return QString::fromStdString(Localized(reference));
}

QString Text(const GameData::LocalizedText& text)
{
    return QString::fromStdString(text.Localize());
}

} // namespace tamzo::UI
