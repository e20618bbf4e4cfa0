#pragma once

#include <concepts>

namespace tamzo::Addons {

/// One lazily made instance of T for the whole process.
template <std::default_initializable T> class Singleton
{
public:
    static T& Instance()
    {
        static T instance;
        return instance;
    }
};

} // namespace tamzo::Addons
