#pragma once

#include "game/model/config/ItemContainer.h"
#include "game/model/config/LocalizedText.h"
#include "game/model/config/MessageKeys.h"
#include "game/model/config/Picture.h"
#include "game/model/config/RecipeSO.h"

#include <QtCore/QObject>

#include <string_view>
#include <vector>

namespace tamzo::GameData {

/// A quest of a fraction: its texts, its rewards and what it asks. The kinds that ask for items add their
/// own members.
class QuestSO
{
    Q_GADGET

public:
    enum class QuestType
    {
        None = 0,
        GiveMoney,
        GiveItem,
        AttackSomeone,
        SearchForItem,
        GetReward,
        GiveAnyItem,
    };
    Q_ENUM(QuestType)

    /// A line said when the quest is done or failed.
    struct Comment
    {
        bool ShouldPlay = false;
        LocalizedText Line;
        MessageKeys::MessageType Type = MessageKeys::MessageType::Adaptive;

        template <typename V> void Fields(V& v)
        {
            v("ShouldPlay", ShouldPlay);
            v("Line", Line);
            v("Type", Type);
        }
    };

    QuestSO() = default;
    QuestSO(const QuestSO&) = default;
    QuestSO& operator=(const QuestSO&) = default;
    virtual ~QuestSO() = default;

    LocalizedText Name;
    LocalizedText Client;
    LocalizedText Description;
    LocalizedText Objective;
    LocalizedText InProgressLine;
    LocalizedText RewardLine;
    LocalizedText ActionLine;
    Comment OnDoQuestSuccess;
    Comment OnDoQuestFailed;
    int Money = 0;
    int Reputation = 0;
    int Experiance = 0;
    Picture CharacterIcon;
    QuestType Type = QuestType::None;
    int ProgressRequired = 0;
    /// Given when the quest starts.
    std::vector<ItemContainer> ItemsOnStart;
    /// Given when the quest starts.
    std::vector<RecipeSO::RecipeType> RecipeOnStart;

    /// The objective's picture: the one drawn for the language when it is localized.
    [[nodiscard]] const Picture& ObjectiveIcon(std::string_view language) const
    {
        if (!_isObjectiveLocalized)
            return _objectiveIcon;
        return language == "ru" ? _objectiveIconLocalized.ru : _objectiveIconLocalized.en;
    }

    template <typename V> void Fields(V& v)
    {
        v("_isObjectiveLocalized", _isObjectiveLocalized);
        v("_objectiveIcon", _objectiveIcon);
        v("_objectiveIconLocalized", _objectiveIconLocalized);
        v("Name", Name);
        v("Client", Client);
        v("Description", Description);
        v("Objective", Objective);
        v("InProgressLine", InProgressLine);
        v("RewardLine", RewardLine);
        v("ActionLine", ActionLine);
        v("OnDoQuestSuccess", OnDoQuestSuccess);
        v("OnDoQuestFailed", OnDoQuestFailed);
        v("Money", Money);
        v("Reputation", Reputation);
        v("Experiance", Experiance);
        v("CharacterIcon", CharacterIcon);
        v("Type", Type);
        v("ProgressRequired", ProgressRequired);
        v("ItemsOnStart", ItemsOnStart);
        v("RecipeOnStart", RecipeOnStart);
    }

private:
    bool _isObjectiveLocalized = false;
    Picture _objectiveIcon;
    LocalizedPicture _objectiveIconLocalized;
};

} // namespace tamzo::GameData
