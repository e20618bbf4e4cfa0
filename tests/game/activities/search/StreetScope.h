#pragma once

#include "engine/scene/Container.h"
#include "engine/scene/LifetimeScope.h"

#include <QtQml/qqml.h>

#include <functional>

namespace tamzo::Test {

/// A scene scope of the street tests: it offers whatever the running test registers in `Offer` (a slot,
/// content assets, the clock's handlers), and the scene under test sits inside it.
class StreetScope : public Engine::LifetimeScope
{
    Q_OBJECT

public:
    using LifetimeScope::LifetimeScope;

    static std::function<void(Engine::Container&)>& Offer()
    {
        static std::function<void(Engine::Container&)> offer;
        return offer;
    }
    static void Register()
    {
        static const bool registered = [] {
            qmlRegisterType<StreetScope>("Doorstep.Test", 1, 0, "StreetScope");
            return true;
        }();
        (void)registered;
    }

protected:
    void Configure(Engine::Container& container) override
    {
        if (Offer())
            Offer()(container);
    }
};

} // namespace tamzo::Test
