/*
 * Stands in for a screen effect in QML scenes: both Play overloads raise the playing flag and add
 * to one shared counter, while Stop only lowers the flag, so a test can still read the last
 * arguments afterwards.
 */
#pragma once

#include <QObject>
#include <QtQml/qqml.h>

namespace tamzo::Test {

/// A screen effect that remembers how it was played.
class FakeEffect : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool playing MEMBER Playing)
    Q_PROPERTY(float amount MEMBER Amount)

public:
    using QObject::QObject;

    Q_INVOKABLE void Play(float amount)
    {
        Playing = true;
        Amount = amount;
        ++Plays;
    }
    Q_INVOKABLE void Play(bool canRevive)
    {
        Playing = true;
        CanRevive = canRevive;
        ++Plays;
    }
    Q_INVOKABLE void Stop() { Playing = false; }

    static void Register()
    {
        static const bool registered = [] {
            qmlRegisterType<FakeEffect>("Doorstep.Test", 1, 0, "FakeEffect");
            return true;
        }();
        (void)registered;
    }

    bool Playing = false;
    // Stays at -1 until the float overload runs, which tells "never played with an amount" from
    // Play(0).
    float Amount = -1.0F;
    bool CanRevive = false;
    int Plays = 0;
};

} // namespace tamzo::Test
