#pragma once

#include "tests/support/QmlTest.h"

#include <QColor>
#include <QQuickItem>

#include <cmath>

namespace tamzo::Test {

/// A 400 × 800 window of the game's own modules, with shorthands for the game's widgets.
class UiTest : public QmlTest
{
protected:
    UiTest()
    {
        window->resize(400, 800);
        window->contentItem()->setSize({400, 800});
    }

    QObject* MakeScene(const char* body)
    {
        return Make(QByteArray("import QtQuick\nimport Doorstep.Engine\nimport Doorstep.Game.UI\n") + body);
    }
    /// Runs the frame loop for `seconds` of simulated time in sixtieths.
    void Run(double seconds)
    {
        const int frames = static_cast<int>(std::lround(seconds * 60.0));
        Frames(frames);
    }
};

inline bool Near(const QColor& a, const QColor& b, float tolerance = 0.01F)
{
    return std::abs(a.redF() - b.redF()) <= tolerance && std::abs(a.greenF() - b.greenF()) <= tolerance
        && std::abs(a.blueF() - b.blueF()) <= tolerance && std::abs(a.alphaF() - b.alphaF()) <= tolerance;
}

} // namespace tamzo::Test
