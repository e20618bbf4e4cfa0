/*
 * Gives list-screen tests two QML types to put in a scene: a scope that hands out panels, content
 * and sound, and a list that counts the calls made to it. The panels and content sit in static
 * slots that a fixture fills before it creates the scene, since Configure registers whatever they
 * hold when it runs.
 */
#pragma once

#include "engine/platform/audio/AudioManager.h"
#include "engine/scene/LifetimeScope.h"
#include "game/model/config/ContentLibrary.h"
#include "game/model/world/PanelsHandler.h"
#include "game/ui/widgets/ScrollPanelBase.h"

#include <QtQml/qqml.h>

#include <memory>

namespace tamzo::Test {

/// The game scene's scope as a list screen sees it: the clock's panels, the content and the sound.
class ListScope : public Engine::LifetimeScope
{
    Q_OBJECT

public:
    using LifetimeScope::LifetimeScope;

    static std::shared_ptr<Gameplay::PanelsHandler>& Panels()
    {
        static std::shared_ptr<Gameplay::PanelsHandler> panels;
        return panels;
    }
    static std::shared_ptr<GameData::ContentLibrary>& Content()
    {
        static std::shared_ptr<GameData::ContentLibrary> content;
        return content;
    }

protected:
    void Configure(Engine::Container& container) override
    {
        container.RegisterInstance(Panels());
        container.RegisterInstance(Content());
        // Built on first use and shared by each scope configured later, unlike the two slots,
        // which a test refills.
        static const auto audio
            = std::make_shared<Engine::AudioManager>(Engine::AudioManager::Output::Silent);
        container.RegisterInstance(audio);
    }
};

/// A list screen that only counts what the shared panel asks of it.
class CountingList : public Gameplay::ScrollPanelBase
{
    Q_OBJECT

public:
    using ScrollPanelBase::ScrollPanelBase;
    void SetSortDefault() override { ++Defaults; }
    void SetSort(int sort) override { LastSort = sort; }
    void SwitchSort() override { ++Switches; }

    int Defaults = 0;
    int Switches = 0;
    // Starts at -1 so that a test can tell "never called" from SetSort(0).
    int LastSort = -1;
};

inline void RegisterListTypes()
{
    // The initialiser of a local static runs once, so each test's SetUp may call this function
    // again.
    static const bool registered = [] {
        qmlRegisterType<ListScope>("Doorstep.Test", 1, 0, "ListScope");
        qmlRegisterType<CountingList>("Doorstep.Test", 1, 0, "CountingList");
        return true;
    }();
    (void)registered;
}

} // namespace tamzo::Test
