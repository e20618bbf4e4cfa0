// Saves one slot over and over until it is killed, printing "saved N" once each save has answered.
// The kill test starts it, kills it at a random moment and checks what is left on disk.
#include "engine/core/Preferences.h"
#include "framework/save/EncryptionManager.h"
#include "framework/save/SaveManager.h"
#include "framework/services/FirebaseServices.h"
#include "framework/services/ServicesManager.h"
#include "tests/support/TestRecords.h"

#include <QCoreApplication>

#include <cstdio>
#include <string>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 4)
        return 2;
    using namespace tamzo;
    if (!Save::EncryptionManager::Configure(argv[2], argv[3]))
        return 2;
    std::string error;
    auto preferences = Engine::Preferences::Open(argv[1], error);
    if (!preferences) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 3;
    }
    Engine::Preferences::Scope scope(*preferences);
    // The game's own setting: both copies, the cloud off.
    auto service = std::make_shared<GameServices::FirebaseServices>(Engine::CloudAddresses {});
    auto services = std::make_shared<GameServices::ServicesManager>(service);
    Save::SaveManager manager(services, Save::SaveManager::SaveType::CloudAndLocal, 4);
    services->Initialize();
    manager.Initialize<Tests::TestSlot, Tests::TestSettings>();
    auto game
        = std::dynamic_pointer_cast<Tests::TestSlot>(manager.Games().empty() ? nullptr : manager.Games()[0]);
    for (const auto& held : manager.Games())
        if (held->Slot() == 1)
            game = std::dynamic_pointer_cast<Tests::TestSlot>(held);
    if (!game || game->Slot() != 1)
        return 4;
    std::printf("ready %d\n", game->Money);
    std::fflush(stdout);
    for (int money = game->Money + 1;; ++money) {
        game->Money = money;
        game->Name
            = std::string(static_cast<std::size_t>(200 + money % 300), static_cast<char>('a' + money % 26));
        bool answered = false;
        manager.SaveSlot(1, [&](bool ok) { answered = ok; });
        if (!answered)
            return 5;
        std::printf("saved %d\n", money);
        std::fflush(stdout);
    }
}
