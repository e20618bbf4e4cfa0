#pragma once

#include "engine/platform/AnalyticsParameter.h"
#include "engine/scene/Behaviour.h"
#include "framework/analytics/FirebaseAnalyticsProvider.h"

#include <QJSValue>

#include <memory>
#include <string>
#include <vector>

namespace tamzo::Analytics {

/// The scene component through which game code sends analytics events. It sends nothing until its
/// scene's installer hands it the provider; it can also send one configured event when that happens.
class FirebaseAnalyticsSender : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString eventName READ EventName WRITE SetEventName NOTIFY eventNameChanged)
    /// A script object from parameter name to text, sent in its written order.
    Q_PROPERTY(QJSValue parameters READ QmlParameters WRITE SetQmlParameters NOTIFY parametersChanged)
    Q_PROPERTY(bool onInitialize MEMBER _onInitialize)

public:
    using Parameters = IAnalytics::Parameters;

    using Behaviour::Behaviour;

    void Initialize(std::shared_ptr<FirebaseAnalyticsProvider> provider);

    /// The configured event.
    Q_INVOKABLE void Send();
    Q_INVOKABLE void Send(const QString& eventName) { Send(eventName.toStdString()); }
    void Send(const std::string& eventName);
    void Send(const std::string& eventName, const std::vector<Engine::AnalyticsParameter>& parameters);
    void Send(const std::string& eventName, const Parameters& parameters);
    void Send(const std::string& eventName, const Engine::AnalyticsParameter& parameter);

    [[nodiscard]] QString EventName() const { return QString::fromStdString(_eventName); }
    void SetEventName(const QString& name);
    void SetOnInitialize(bool value) { _onInitialize = value; }

signals:
    void eventNameChanged();
    void parametersChanged();

private:
    [[nodiscard]] bool IsInitailized() const { return _firebaseAnalytics != nullptr; }
    [[nodiscard]] QJSValue QmlParameters() const { return _qmlParameters; }
    void SetQmlParameters(const QJSValue& parameters);
    static std::vector<Engine::AnalyticsParameter> ToList(const Parameters& parameters);

    std::shared_ptr<FirebaseAnalyticsProvider> _firebaseAnalytics;
    std::string _eventName;
    Parameters _parameters;
    QJSValue _qmlParameters;
    bool _onInitialize = false;
};

} // namespace tamzo::Analytics
