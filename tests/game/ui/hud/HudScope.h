#pragma once

#include "engine/platform/audio/AudioManager.h"
#include "engine/scene/LifetimeScope.h"
#include "game/model/config/ReputationsDictSO.h"
#include "game/model/config/SeasonsDictSO.h"
#include "game/model/save/SlotSave.h"

#include <memory>

namespace tamzo::Test {

/// The game scene's scope as the head-up display sees it: the active slot and the content dictionaries.
class HudScope : public Engine::LifetimeScope
{
    Q_OBJECT

public:
    static std::shared_ptr<Save::SlotSave>& Slot()
    {
        static std::shared_ptr<Save::SlotSave> slot;
        return slot;
    }
    static std::shared_ptr<GameData::SeasonsDictSO>& Seasons()
    {
        static std::shared_ptr<GameData::SeasonsDictSO> seasons;
        return seasons;
    }
    static std::shared_ptr<GameData::ReputationsDictSO>& Reputations()
    {
        static std::shared_ptr<GameData::ReputationsDictSO> reputations;
        return reputations;
    }

protected:
    void Configure(Engine::Container& container) override
    {
        container.RegisterInstance(Slot());
        static const auto audio
            = std::make_shared<Engine::AudioManager>(Engine::AudioManager::Output::Silent);
        container.RegisterInstance(audio);
        container.RegisterInstance(Seasons());
        container.RegisterInstance(Reputations());
    }
};

/// Stands in for a message trigger: counts how often it was fired.
class MessageProbe : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void Trigger() { ++shown; }
    int shown = 0;
};

} // namespace tamzo::Test
