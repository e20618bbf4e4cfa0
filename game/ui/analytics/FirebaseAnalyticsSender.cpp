/*
 * Sends analytics events by name, with or without parameters, through the provider received in
 * Initialize. The overloads narrow down to two that call LogEvent, one with a bare name and one
 * with a list; the others convert their arguments and forward. Until a provider is set, an event
 * is dropped, not queued.
 */
#include "game/ui/analytics/FirebaseAnalyticsSender.h"

#include "engine/core/Log.h"

#include <QJSValueIterator>

namespace tamzo::Analytics {

void FirebaseAnalyticsSender::Initialize(std::shared_ptr<FirebaseAnalyticsProvider> provider)
{
    _firebaseAnalytics = std::move(provider);
    // The provider must be stored first, because Send returns early without one.
    if (_onInitialize)
        Send();
}

void FirebaseAnalyticsSender::SetEventName(const QString& name)
{
    const auto text = name.toStdString();
    // An unchanged name emits no signal, so bindings are not evaluated again for nothing.
    if (_eventName == text)
        return;
    _eventName = text;
    emit eventNameChanged();
}

void FirebaseAnalyticsSender::SetQmlParameters(const QJSValue& parameters)
{
    _qmlParameters = parameters;
    // Clearing first makes an assignment replace the earlier set instead of merging with it.
    _parameters.clear();
    // A script object keeps its members in the order they were written.
    QJSValueIterator it(parameters);
    while (it.hasNext()) {
        it.next();
        // Values are stored as text whatever their script type: the number 5 becomes "5".
        _parameters[it.name().toStdString()] = it.value().toString().toStdString();
    }
    emit parametersChanged();
}

std::vector<Engine::AnalyticsParameter> FirebaseAnalyticsSender::ToList(const Parameters& parameters)
{
    std::vector<Engine::AnalyticsParameter> list;
    list.reserve(parameters.size());
    for (const auto& [name, value] : parameters)
        list.emplace_back(name, value);
    return list;
}

void FirebaseAnalyticsSender::Send()
{
    if (!IsInitailized())
        return;
    if (_parameters.empty())
        Send(_eventName);
    else
        Send(_eventName, ToList(_parameters));
}

void FirebaseAnalyticsSender::Send(const std::string& eventName)
{
    if (!IsInitailized())
        return;
    _firebaseAnalytics->LogEvent(eventName);
    Engine::Log::Info("FirebaseAnalyticsSender Send " + eventName);
}

void FirebaseAnalyticsSender::Send(
    const std::string& eventName, const std::vector<Engine::AnalyticsParameter>& parameters)
{
    if (!IsInitailized())
        return;
    _firebaseAnalytics->LogEvent(eventName, parameters);
    Engine::Log::Info("FirebaseAnalyticsSender Send " + eventName + " and parameters.");
}

void FirebaseAnalyticsSender::Send(const std::string& eventName, const Parameters& parameters)
{
    if (!IsInitailized())
        return;
    Send(eventName, ToList(parameters));
}

void FirebaseAnalyticsSender::Send(const std::string& eventName, const Engine::AnalyticsParameter& parameter)
{
    // Wraps the parameter in a list of one; the provider check happens in the list overload.
    Send(eventName, std::vector<Engine::AnalyticsParameter> {parameter});
}

} // namespace tamzo::Analytics
