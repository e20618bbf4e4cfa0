#pragma once

#include "engine/scene/Container.h"
#include "engine/scene/LifetimeScope.h"

#include <QtQml/qqml.h>

#include <functional>

namespace tamzo::Test {

/// A scene scope that offers whatever the running test registers in `Offer` (a slot, content assets,
/// the clock's handlers); the scenes of the simulation's and the activities' tests sit inside it.
class TestScope : public Engine::LifetimeScope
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
            qmlRegisterType<TestScope>("Doorstep.Test", 1, 0, "TestScope");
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
