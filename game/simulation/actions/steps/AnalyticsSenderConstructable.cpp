/*
 * Holds an event name, its text parameters and a sender, and passes the first two to the sender
 * when triggered. The parameters come either from Build or from a script object that is flattened
 * to text as soon as it is set. Without a sender the event is logged and dropped, and the step
 * still answers true.
 */
#include "game/simulation/actions/steps/AnalyticsSenderConstructable.h"

#include "engine/core/Log.h"
#include "game/ui/analytics/FirebaseAnalyticsSender.h"

#include <QJSValueIterator>

namespace tamzo::Gameplay {

void AnalyticsSenderConstructable::Build(GameTriggersConstructor* constructor,
    Analytics::FirebaseAnalyticsSender* sender, std::string eventName,
    const std::optional<Parameters>& parameters)
{
    SetConstructor(constructor);
    _analyticsSender = sender;
    _eventName = std::move(eventName);
    if (parameters) {
        // Given parameters are laid over those already held: a repeated name takes the new value
        // and other names stay.
        for (const auto& [name, value] : *parameters)
            _parameters[name] = value;
    }
}

void AnalyticsSenderConstructable::BuildSerializables(Analytics::FirebaseAnalyticsSender* sender)
{
    _analyticsSender = sender;
}

Engine::Task<bool> AnalyticsSenderConstructable::Trigger()
{
    if (auto* sender = AnalyticsSender())
        sender->Send(_eventName, _parameters);
    else
        Engine::Log::Warning("AnalyticsSenderConstructable: no sender for the event " + _eventName);
    co_return true;
}

Analytics::FirebaseAnalyticsSender* AnalyticsSenderConstructable::AnalyticsSender() const
{
    // The member is a QPointer to QObject, so the cast restores the type and yields null once the
    // sender is gone.
    return qobject_cast<Analytics::FirebaseAnalyticsSender*>(_analyticsSender.data());
}

void AnalyticsSenderConstructable::SetAnalyticsSender(Analytics::FirebaseAnalyticsSender* sender)
{
    _analyticsSender = sender;
}

void AnalyticsSenderConstructable::SetQmlParameters(const QJSValue& parameters)
{
    // The script object is kept only for reading the property back; Send uses the text copy, where
    // a number 3 becomes "3".
    _qmlParameters = parameters;
    _parameters.clear();
    QJSValueIterator it(parameters);
    while (it.hasNext()) {
        it.next();
        _parameters[it.name().toStdString()] = it.value().toString().toStdString();
    }
}

} // namespace tamzo::Gameplay
