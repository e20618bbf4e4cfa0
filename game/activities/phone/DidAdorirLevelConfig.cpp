/*
 * Turns the button names written in the scene into enum values and answers whether a phone model
 * has a given button.
 */
#include "game/activities/phone/DidAdorirLevelConfig.h"

#include "engine/scene/SceneLog.h"

#include <QMetaEnum>

#include <algorithm>

namespace tamzo::Gameplay {

bool DidAdorirLevelConfig::HasButton(DidAdorirMenuButtons button) const
{
    return std::find(Buttons.begin(), Buttons.end(), button) != Buttons.end();
}

// Replaces the whole list. An unknown name is reported and left out of Buttons, yet stays in
// ButtonNames: "Phone", "Foo", "Weather" gives two buttons and three names. Names must match the
// enum keys exactly, including case.
void DidAdorirLevelConfig::SetButtonNames(const QStringList& names)
{
    _buttonNames = names;
    Buttons.clear();
    const QMetaEnum meta = QMetaEnum::fromType<DidAdorirMenuButtons>();
    for (const auto& name : names) {
        bool ok = false;
        const int value = meta.keyToValue(name.toLatin1().constData(), &ok);
        if (ok)
            Buttons.push_back(static_cast<DidAdorirMenuButtons>(value));
        else
            Engine::SceneLog::Fault(this,
                QStringLiteral("%1: '%2' is no phone menu button")
                    .arg(Engine::SceneLog::Describe(this), name));
    }
}

} // namespace tamzo::Gameplay
