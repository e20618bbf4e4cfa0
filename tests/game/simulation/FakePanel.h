#pragma once

#include <QObject>
#include <QtQml/qqml.h>

namespace tamzo::Test {

/// A panel that opens and closes at once and counts how often.
class FakePanel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isPanelActive MEMBER Active)

public:
    using QObject::QObject;

    Q_INVOKABLE void Open()
    {
        Active = true;
        ++Opens;
    }
    Q_INVOKABLE void Close()
    {
        Active = false;
        ++Closes;
    }

    static void Register()
    {
        static const bool registered = [] {
            qmlRegisterType<FakePanel>("Doorstep.Test", 1, 0, "FakePanel");
            return true;
        }();
        (void)registered;
    }

    bool Active = false;
    int Opens = 0;
    int Closes = 0;
};

} // namespace tamzo::Test
