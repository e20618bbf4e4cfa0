#pragma once

#include "game/simulation/actions/Constructable.h"

#include <QJSValue>
#include <QPointer>
#include <QString>
#include <tsl/ordered_map.h>

#include <optional>
#include <string>

namespace tamzo::Analytics {
class FirebaseAnalyticsSender;
}

namespace tamzo::Gameplay {

/// Sends one analytics event with text parameters through the scene's sender.
class AnalyticsSenderConstructable : public Constructable
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("game/ui/analytics/FirebaseAnalyticsSender.h")
    Q_PROPERTY(tamzo::Analytics::FirebaseAnalyticsSender* analyticsSender READ AnalyticsSender WRITE
            SetAnalyticsSender REQUIRED)
    Q_PROPERTY(QString eventName READ EventName WRITE SetEventName)
    /// A script object from parameter name to text, sent in its written order.
    Q_PROPERTY(QJSValue parameters READ QmlParameters WRITE SetQmlParameters)

public:
    using Parameters = tsl::ordered_map<std::string, std::string>;

    using Constructable::Constructable;

    void Build(GameTriggersConstructor* constructor, Analytics::FirebaseAnalyticsSender* sender,
        std::string eventName, const std::optional<Parameters>& parameters = std::nullopt);
    /// Sets only the sender, for a step whose event is authored.
    void BuildSerializables(Analytics::FirebaseAnalyticsSender* sender);

    Engine::Task<bool> Trigger() override;
    TriggerSummary GetSummary() override { return {}; }

    [[nodiscard]] Analytics::FirebaseAnalyticsSender* AnalyticsSender() const;
    void SetAnalyticsSender(Analytics::FirebaseAnalyticsSender* sender);
    [[nodiscard]] QString EventName() const { return QString::fromStdString(_eventName); }
    void SetEventName(const QString& name) { _eventName = name.toStdString(); }

private:
    [[nodiscard]] QJSValue QmlParameters() const { return _qmlParameters; }
    void SetQmlParameters(const QJSValue& parameters);

    QPointer<QObject> _analyticsSender;
    std::string _eventName;
    Parameters _parameters;
    QJSValue _qmlParameters;
};

} // namespace tamzo::Gameplay
