/*
 * Passes the injected manager's Firebase provider to the senders listed in QML. QML fills
 * `_senders` through the callbacks in QmlSenders, and Initialize walks that list, so a sender
 * added afterwards gets no provider until Initialize runs again.
 */
#include "game/ui/analytics/AnalyticSendersInstaller.h"

#include "engine/core/Log.h"

namespace tamzo::Analytics {

void AnalyticSendersInstaller::Initialize()
{
    // The cast gives null when the service is some other provider, so a missing manager and a
    // wrong service end in the same error branch.
    const auto provider = _analyticsManager
        ? std::dynamic_pointer_cast<FirebaseAnalyticsProvider>(_analyticsManager->Service)
        : nullptr;
    if (provider == nullptr || provider->Name() != IAnalytics::AnalyticName::Firebase) {
        Engine::Log::Error("No firebase analytics found!");
        return;
    }
    for (const auto& sender : _senders) {
        // A QPointer turns null when its object is destroyed, so senders deleted before this pass
        // are skipped.
        if (sender != nullptr)
            sender->Initialize(provider);
    }
}

QQmlListProperty<FirebaseAnalyticsSender> AnalyticSendersInstaller::QmlSenders()
{
    return QQmlListProperty<FirebaseAnalyticsSender>(
        this, nullptr,
        [](QQmlListProperty<FirebaseAnalyticsSender>* list, FirebaseAnalyticsSender* sender) {
            static_cast<AnalyticSendersInstaller*>(list->object)->AddSender(sender);
        },
        [](QQmlListProperty<FirebaseAnalyticsSender>* list) {
            return static_cast<qsizetype>(
                static_cast<AnalyticSendersInstaller*>(list->object)->_senders.size());
        },
        [](QQmlListProperty<FirebaseAnalyticsSender>* list, qsizetype index) -> FirebaseAnalyticsSender* {
            return static_cast<AnalyticSendersInstaller*>(list->object)
                ->_senders.at(static_cast<std::size_t>(index));
        },
        [](QQmlListProperty<FirebaseAnalyticsSender>* list) {
            static_cast<AnalyticSendersInstaller*>(list->object)->_senders.clear();
        });
}

} // namespace tamzo::Analytics
