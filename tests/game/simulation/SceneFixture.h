#pragma once

#include "engine/core/LocalizationSystem.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/platform/audio/AudioManager.h"
#include "game/model/config/ContentLibrary.h"
#include "game/model/config/OfferContent.h"
#include "game/model/save/SlotSave.h"
#include "game/model/world/PanelsHandler.h"
#include "game/model/world/TimeScaleHandler.h"
#include "tests/game/simulation/TestScope.h"
#include "tests/support/QmlTest.h"

#include <memory>

namespace tamzo::Test {

/// A scene of the game over a fresh slot and the real content, in English: a `TestScope` in the scene
/// offers it the slot, the clock's handlers, a silent audio manager, the content library and every
/// configuration asset of the content.
class SceneFixture : public QmlTest
{
protected:
    void SetUp() override
    {
        strings.Initialize();
        strings.SelectLocale("en");
        TestScope::Register();
        TestScope::Offer() = [this](Engine::Container& container) {
            container.RegisterInstance(slot);
            container.RegisterInstance(panels);
            container.RegisterInstance(audio);
            container.RegisterInstance(std::const_pointer_cast<GameData::ContentLibrary>(content));
            GameData::OfferContent(container, *content);
        };
    }
    void TearDown() override { TestScope::Offer() = nullptr; }

    std::unique_ptr<Engine::Preferences> preferences = Engine::Preferences::InMemory();
    Engine::Preferences::Scope preferencesScope {*preferences};
    Engine::LocalizationSystem strings;
    Engine::LocalizationSystem::Scope stringsScope {strings};
    std::shared_ptr<const GameData::ContentLibrary> content
        = GameData::ContentLibrary::Load(Engine::Paths::ContentRoot());
    std::shared_ptr<Save::SlotSave> slot = std::make_shared<Save::SlotSave>();
    Engine::Lifetime clock;
    std::shared_ptr<Gameplay::TimeScaleHandler> scale
        = std::make_shared<Gameplay::TimeScaleHandler>(slot->World, clock);
    std::shared_ptr<Gameplay::PanelsHandler> panels = std::make_shared<Gameplay::PanelsHandler>(scale);
    std::shared_ptr<Engine::AudioManager> audio
        = std::make_shared<Engine::AudioManager>(Engine::AudioManager::Output::Silent);
};

} // namespace tamzo::Test
