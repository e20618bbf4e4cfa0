#pragma once

#include "framework/addons/ActionOnInitialized.h"

#include <QObject>

#include <string>
#include <tsl/ordered_map.h>

namespace tamzo::Analytics {

/// The one place where the game's analytics events leave the application.
class IAnalytics
{
    Q_GADGET

public:
    enum class AnalyticName
    {
        Dummy = 0,
        Firebase = 1,
        GamePush = 2
    };
    Q_ENUM(AnalyticName)

    using Parameters = tsl::ordered_map<std::string, std::string>;

    virtual ~IAnalytics() = default;
    /// The provider's latch; assign through the reference to replace it.
    virtual Addons::ActionOnInitialized& Initialization() = 0;
    [[nodiscard]] virtual AnalyticName Name() const = 0;
    /// Answers whether the provider is ready.
    virtual bool Initialize() = 0;
    virtual void LogEvent(const std::string& eventName) = 0;
    /// One text parameter per entry, in the dictionary's order; an empty dictionary sends nothing.
    virtual void LogEvent(const std::string& eventName, const Parameters& parameters) = 0;
    virtual void DebugLog(const std::string& message) = 0;

    static std::string NameOf(AnalyticName name);
};

} // namespace tamzo::Analytics
