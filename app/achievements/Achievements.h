#pragma once

#include "app/achievements/AchievementInfo.h"
#include "app/achievements/UIAchievement.h"
#include "app/settings/Settings.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "engine/scene/ObjectPool.h"
#include "framework/save/SaveManager.h"
#include "game/model/config/AchievementsDictSO.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>

#include <optional>

namespace tamzo::Save {
class UserData;
}

namespace tamzo::Gameplay {

/// The achievements page of the menu: every achievement with its progress, how many of each difficulty
/// are unlocked, and the share of all on a ring. It shows what the settings record holds (and the new
/// record after a sign-in).
class Achievements : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    QML_ELEMENT
    /// Makes the rows; each holds a `UIAchievement`.
    Q_PROPERTY(tamzo::Engine::ObjectPool* achievementPrefab MEMBER _achievementPrefab REQUIRED)
    Q_PROPERTY(QQuickItem* contentList MEMBER _contentList REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::AchievementInfo* info MEMBER _info REQUIRED)
    /// The ring: an item with a `progress` from 0 to 1.
    Q_PROPERTY(QQuickItem* progress MEMBER _progress REQUIRED)
    /// One label per difficulty: casual, hard, secret.
    Q_PROPERTY(QList<QQuickItem*> achivmentsUnlockedByDifficultyTmp MEMBER _achivmentsUnlockedByDifficultyTmp
            REQUIRED)
    Q_PROPERTY(int Total READ TotalCount NOTIFY countsChanged)
    Q_PROPERTY(int Unlocked READ UnlockedCount NOTIFY countsChanged)

public:
    using Behaviour::Behaviour;

    Engine::Inject<Save::SaveManager> _saveManager {this, "saveManager"};
    Engine::Inject<const GameData::AchievementsDictSO> _achievementsDict {this, "achievementsDict"};
    Engine::Inject<Settings> _settings {this, "settings"};

    int Total = 0;
    int Unlocked = 0;

    void Initialize() override;
    [[nodiscard]] int TotalCount() const { return Total; }
    [[nodiscard]] int UnlockedCount() const { return Unlocked; }

signals:
    void countsChanged();

private:
    /// Counts what is unlocked, then makes the rows once the page shows.
    void Build();
    void MakeRows();
    /// The progress the record holds for an achievement; nothing when it is not unlocked.
    [[nodiscard]] static std::optional<int> Progress(
        const Save::UserData* record, GameData::AchievementSO::Achviment key);

    QPointer<Engine::ObjectPool> _achievementPrefab;
    QPointer<QQuickItem> _contentList;
    QPointer<AchievementInfo> _info;
    QPointer<QQuickItem> _progress;
    QList<QQuickItem*> _achivmentsUnlockedByDifficultyTmp;
};

} // namespace tamzo::Gameplay
