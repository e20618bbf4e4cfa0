/*
 * Turns the achievement dictionary and the settings record into counts, a ring and a list of rows.
 * Build does the cheap counting at once and again after a sign-in, and leaves the rows to
 * MakeRows, which waits for the page to show. Both read unlocked state through Progress, and a
 * click on a row opens the shared info card.
 */
#include "app/achievements/Achievements.h"

#include "game/model/config/RichTextCodes.h"
#include "game/model/save/UserData.h"
#include "game/ui/widgets/Labels.h"

#include <array>
#include <optional>

namespace tamzo::Gameplay {

void Achievements::Initialize()
{
    Build();
    _settings->OnAuth.Subscribe(*this, [this] { Build(); });
}

void Achievements::Build()
{
    const auto record = std::dynamic_pointer_cast<Save::UserData>(_saveManager->Settings());
    std::array<int, 3> total {};
    std::array<int, 3> unlocked {};
    for (const auto& [key, achievement] : _achievementsDict->Achievements) {
        const auto difficulty = static_cast<std::size_t>(achievement.Difficulty);
        // The cast to an unsigned type makes a negative value huge, so this one test rejects both
        // ends. A difficulty outside the three is left out of the sums below too.
        if (difficulty < total.size())
            ++total[difficulty];
        // An entry counts as unlocked whatever progress it holds.
        if (Progress(record.get(), key).has_value() && difficulty < unlocked.size())
            ++unlocked[difficulty];
    }
    for (std::size_t i = 0;
         i < total.size() && i < static_cast<std::size_t>(_achivmentsUnlockedByDifficultyTmp.size()); ++i)
        UI::SetText(_achivmentsUnlockedByDifficultyTmp[static_cast<qsizetype>(i)],
            std::string(Static::RichTextCodes::ColorBlack) + std::to_string(unlocked[i]) + " / "
                + std::to_string(total[i]));
    Total = total[0] + total[1] + total[2];
    Unlocked = unlocked[0] + unlocked[1] + unlocked[2];
    // Emitted after both fields are set, so that a binding never reads a new total beside an old
    // unlocked count.
    emit countsChanged();
    if (_progress)
        _progress->setProperty(
            "progress", Total > 0 ? static_cast<double>(Unlocked) / static_cast<double>(Total) : 0.0);
    // Most visits to the menu never open this page: its rows wait for it to show.
    WhenShown([this] { MakeRows(); });
}

void Achievements::MakeRows()
{
    if (!_achievementPrefab)
        return;
    // A sign-in brings this method round again; without returning the old rows first, the list
    // would show each achievement twice.
    _achievementPrefab->DespawnAll();
    const auto record = std::dynamic_pointer_cast<Save::UserData>(_saveManager->Settings());
    for (const auto& [key, achievement] : _achievementsDict->Achievements) {
        auto* row = _achievementPrefab->Spawn(_contentList);
        auto* view = row != nullptr ? row->findChild<UI::UIAchievement*>() : nullptr;
        if (view == nullptr)
            continue;
        // The click comes long after the loop has ended, so the callback holds a pointer to the
        // dictionary's entry, which must stay in place while the rows are in use.
        const auto* shown = &achievement;
        const auto achievementKey = key;
        view->FillInfo(achievement, Progress(record.get(), key).value_or(0), [this, shown, achievementKey] {
            if (_info)
                _info->Open(*shown, achievementKey);
        });
    }
}

// Keeps "no entry" apart from a stored 0: Build counts only the latter as unlocked, while MakeRows
// shows both as 0.
std::optional<int> Achievements::Progress(
    const Save::UserData* record, GameData::AchievementSO::Achviment key)
{
    if (record == nullptr)
        return std::nullopt;
    const auto stored = record->Achievements->find(key);
    if (stored == record->Achievements->end())
        return std::nullopt;
    return stored->second;
}

} // namespace tamzo::Gameplay
