#pragma once

#include "engine/core/Lifetime.h"
#include "engine/scene/LifetimeScope.h"

#include <memory>

namespace tamzo::GameData {
class ContentLibrary;
}
namespace tamzo::GameServices {
class FirebaseServices;
}

namespace tamzo::GameBehaviour {

class ApplicationEvents;
class QuitSignals;

/// The scope that lives for the whole run: it offers the global scene's shared components (listed in
/// `components`) and makes, starts and offers the five managers, the audio and the content to every
/// scene below it.
///
/// The managers start in this order: analytics, adverts, texts, the account, then the saves, whose first
/// load waits for the account's first answer (after the previous version's slots are converted).
///
/// It also offers `ApplicationEvents` for the window it is shown in: a closed window, SIGINT and SIGTERM
/// quit the game, and quitting waits for the cloud's writes.
class GlobalLifetimeScope : public Engine::LifetimeScope
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit GlobalLifetimeScope(QQuickItem* parent = nullptr);
    ~GlobalLifetimeScope() override;

    [[nodiscard]] ApplicationEvents* Events() const { return _events.get(); }

protected:
    void Configure(Engine::Container& container) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void RegisterAudio(Engine::Container& container);
    void RegisterContent(Engine::Container& container);
    void RegisterManagers(Engine::Container& container);
    void QuitFromSignal();

    std::shared_ptr<GameServices::FirebaseServices> _cloud;
    std::shared_ptr<ApplicationEvents> _events;
    std::unique_ptr<QuitSignals> _signals;
    Engine::Lifetime _lifetime;
};

} // namespace tamzo::GameBehaviour
