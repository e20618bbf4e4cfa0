#pragma once

#include "game/model/config/LocalizedText.h"

#include <QtCore/QObject>

#include <array>
#include <string>

namespace tamzo::GameData {

/// The words of time spans: days, hours and minutes.
class LocalizedTimeSO
{
    Q_GADGET

public:
    LocalizedText Days;
    LocalizedText Hours;
    LocalizedText Minutes;

    /// The three words in the current language, in that order.
    [[nodiscard]] std::array<std::string, 3> Time() const
    {
        return {Days.Localize(), Hours.Localize(), Minutes.Localize()};
    }

    template <typename V> void Fields(V& v)
    {
        v("Days", Days);
        v("Hours", Hours);
        v("Minutes", Minutes);
    }
};

} // namespace tamzo::GameData
