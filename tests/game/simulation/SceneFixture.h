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

#include <QQuickItem>

#include <cmath>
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
        TestScope::Offer() = [this](Engine::Container& container) { OfferTo(container); };
    }
    void TearDown() override { TestScope::Offer() = nullptr; }

    /// What the scene's scope is offered; a fixture that offers more, or its own copy of an asset,
    /// registers it after these.
    virtual void OfferTo(Engine::Container& container)
    {
        container.RegisterInstance(slot);
        container.RegisterInstance(panels);
        container.RegisterInstance(audio);
        container.RegisterInstance(std::const_pointer_cast<GameData::ContentLibrary>(content));
        GameData::OfferContent(container, *content);
    }

    /// Runs the frame loop for `seconds` of simulated time in sixtieths.
    void Run(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0))); }
    /// What the scene's pop-up message says, in a scene that has one.
    [[nodiscard]] QString Message() const
    {
        return Find<QQuickItem>("popup.text")->property("text").toString();
    }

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
