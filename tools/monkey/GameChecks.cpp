/*
 * Looks into a running game through its window and returns each broken rule as a line of text, or
 * hands out the clock and the stored slots for a caller to compare over time. The window leads to
 * the scopes, the scopes' containers to the services, and those to the played slot. Scopes are
 * cached between calls and dropped when the window changes, so every lookup goes through Follow
 * first. The methods that build a stored form hold a KeepRandom for their whole run, which puts
 * the shared generator back when they return.
 */
#include "tools/monkey/GameChecks.h"

#include "app/bootstrap/GameLifetimeScope.h"
#include "app/menu/SlotContentCheck.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "framework/save/SaveManager.h"
#include "game/model/config/ItemsDictSO.h"
#include "game/model/save/SlotSave.h"
#include "game/model/world/PanelsHandler.h"

#include <QMetaEnum>

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace tamzo::Monkey {

namespace {
/// A check reads the game and leaves it as it was: building a slot's stored form draws fresh fills for
/// its defaults from the game's random source, and a round must replay as it was played.
class KeepRandom
{
public:
    KeepRandom()
        : _kept(Engine::Random::Shared())
    { }
    KeepRandom(const KeepRandom&) = delete;
    KeepRandom& operator=(const KeepRandom&) = delete;
    // Runs on every way out of the enclosing block, early returns and exceptions included.
    ~KeepRandom() { Engine::Random::Shared() = _kept; }

private:
    Engine::Random _kept;
};

using Item = std::shared_ptr<Gameplay::ItemData>;

template <typename Enum> QString NameOf(Enum value)
{
    // valueToKey gives null for a number that has no enumerator. The number itself is then
    // printed, so a corrupt value still shows in the message.
    const char* key = QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value));
    return key != nullptr ? QString::fromLatin1(key) : QString::number(static_cast<int>(value));
}

Engine::Json StoredForm(const Save::SlotSave& slot)
{
    return slot.ToDTO()->ToJson(Save::SaveManager::JsonSettings);
}

// Adds a line for each broken limit and carries on, so one call can report several. `items` may be
// null; the stack limit then falls back to one.
void CheckLimits(const Gameplay::Player& player, const GameData::ItemsDictSO* items, QStringList& broken)
{
    for (const auto& [type, attribute] : player.Attributes) {
        const float value = attribute->Value().Value();
        // The finite test is needed on its own: NaN compares false with both bounds and would pass
        // as in range.
        if (!std::isfinite(value) || value < -100.0F || value > 100.0F)
            broken
                << QStringLiteral("the attribute %1 is %2, outside -100..100").arg(NameOf(type)).arg(value);
    }
    if (player.Money.Value() < 0)
        broken << QStringLiteral("the money is %1, below nothing").arg(player.Money.Value());
    if (player.DidAdorir && player.DidAdorir->Money().Value() < 0)
        broken << QStringLiteral("the bank account holds %1, below nothing")
                      .arg(player.DidAdorir->Money().Value());

    const auto& inventory = *player.Inventory;
    if (inventory.Storage.Count() > static_cast<std::size_t>(Gameplay::InventoryData::STORAGE_MAX))
        broken << QStringLiteral("the bag holds %1 stacks, more than %2")
                      .arg(inventory.Storage.Count())
                      .arg(Gameplay::InventoryData::STORAGE_MAX);
    if (inventory.Accessories.Count() > static_cast<std::size_t>(Gameplay::InventoryData::ACCESSORIES_MAX))
        broken << QStringLiteral("%1 accessories are worn, more than %2")
                      .arg(inventory.Accessories.Count())
                      .arg(Gameplay::InventoryData::ACCESSORIES_MAX);

    // Every item object is in one place only, and each stack is a real one of its kind.
    std::map<const Gameplay::ItemData*, QString> places;
    const auto visit = [&](const Item& item, const QString& where) {
        if (!item) {
            broken << QStringLiteral("an empty item is in %1").arg(where);
            return;
        }
        const QString name = NameOf(item->Type);
        // Items are keyed by address, so two separate stacks of one kind do not clash. emplace
        // leaves an existing entry alone, so `at` still names the first place and the message can
        // give both.
        if (const auto [at, fresh] = places.emplace(item.get(), where); !fresh)
            broken << QStringLiteral("the same %1 is in %2 and in %3").arg(name, at->second, where);
        const int count = item->Count.Value();
        const int most = items != nullptr ? App::SlotContentCheck::MostInStack(*items, item->Type) : 1;
        // A count below 1 is wrong anywhere, but the upper limit is held only in the bag. With a
        // limit of 5, a stack of 6 is reported there and not in a clothes slot. A limit below 1 is
        // raised to 1, so a single item always fits.
        if (count < 1 || (where == QLatin1String("the bag") && count > std::max(most, 1)))
            broken << QStringLiteral("a stack of %1 %2 is in %3 (a stack holds 1 to %4)")
                          .arg(count)
                          .arg(name, where)
                          .arg(std::max(most, 1));
        const float durability = item->Durabilty().Value();
        if (!std::isfinite(durability) || durability < 0.0F || durability > 1.0F)
            broken << QStringLiteral("a %1 in %2 has durability %3").arg(name, where).arg(durability);
    };
    for (const auto& item : inventory.Storage)
        visit(item, QStringLiteral("the bag"));
    for (const auto& item : inventory.Accessories)
        visit(item, QStringLiteral("the accessories"));
    // A slot with nothing in it must have no entry here, since a null item is reported as an empty
    // one.
    for (const auto& [slot, item] : inventory.Clothes)
        visit(item, QStringLiteral("the %1 slot").arg(NameOf(slot)));
    // What is bought leaves the shop's stock as a new item: no object is both on a shelf and the player's.
    for (const auto& [shop, stock] : player.Shops.Items()) {
        if (!stock)
            continue;
        for (const auto& offer : stock->Items) {
            // This relies on `places` being filled by the three loops above. The contains test
            // also keeps the later operator[] from inserting an entry.
            if (offer && offer->Data && places.contains(offer->Data.get()))
                broken << QStringLiteral("the same %1 is in %2 and on the shelf of shop %3")
                              .arg(NameOf(offer->Data->Type), places[offer->Data.get()], NameOf(shop));
        }
    }
}

// Compares stored forms rather than live objects: the slot is written to text, read into a new
// slot, and that one's form is held against the first. Each failed stage adds its own line and
// ends the check.
void CheckRoundTrip(const Save::SlotSave& slot, QStringList& broken)
{
    // Through the very text the device and the cloud keep, and back as the game reads it.
    try {
        const auto stored = slot.ToDTO();
        // The form and the text below are made from one DTO, so what is compared and what is read
        // back describe the same build of the slot.
        const auto first = stored->ToJson(Save::SaveManager::JsonSettings);
        const std::string text = Save::SaveManager::GetSaveData(*stored);
        const auto dto = Save::SaveManager::LoadData<Save::ISlotSaveFile::IDataTransferObject>(
            text, slot.DataTransferType());
        if (!dto) {
            broken << QStringLiteral("the slot's stored text cannot be read back");
            return;
        }
        // The cast gives null both when no object comes back and when it is of another kind, so
        // one test covers the two.
        const auto again = std::dynamic_pointer_cast<Save::SlotSave>(slot.FromDTO(dto));
        if (!again) {
            broken << QStringLiteral("the slot read back is no slot");
            return;
        }
        const auto second = StoredForm(*again);
        if (first != second) {
            broken << QStringLiteral("the slot changes on a round trip through its stored form:");
            for (const auto& line : GameChecks::Differences(first, second))
                broken << QStringLiteral("  ") + line;
        }
    } catch (const std::exception& error) {
        // An exception while writing or reading becomes a finding like the others, so the caller
        // still gets the lines gathered before it.
        broken << QStringLiteral("the slot does not survive a round trip: %1")
                      .arg(QString::fromUtf8(error.what()));
    }
}
} // namespace

void GameChecks::Follow(QQuickWindow* window)
{
    // A restart makes a new window: the scopes of the old one went with it.
    if (_window != window) {
        // The pointer is a QPointer, which turns null when its window is destroyed. A new window
        // is thus noticed even if it is allocated at the old one's address.
        _window = window;
        _game.clear();
        _global.clear();
    }
}

GameBehaviour::GameLifetimeScope* GameChecks::GameScope(QQuickWindow* window)
{
    Follow(window);
    // A game scene lives until the menu or a restart: the one found stays the one played while it lives.
    if (!_game) {
        // The search covers the whole tree below the window, which must not be null. When nothing
        // is found the cache stays null, so in the menu the search is repeated at each call until
        // a game scene appears.
        const auto scopes = window->findChildren<GameBehaviour::GameLifetimeScope*>();
        _game = scopes.isEmpty() ? nullptr : scopes.first();
    }
    return _game;
}

Engine::LifetimeScope* GameChecks::GlobalScope(QQuickWindow* window)
{
    Follow(window);
    if (!_global) {
        for (auto* scope : window->findChildren<Engine::LifetimeScope*>()) {
            // The scope from which no other scope is found is taken as the outermost one.
            if (Engine::LifetimeScope::Find(scope) == nullptr) {
                _global = scope;
                break;
            }
        }
    }
    return _global;
}

std::shared_ptr<Save::SaveManager> GameChecks::Saves(QQuickWindow* window)
{
    auto* global = GlobalScope(window);
    return global != nullptr ? global->GetContainer().ResolveShared<Save::SaveManager>() : nullptr;
}

std::shared_ptr<Save::SlotSave> GameChecks::PlayedSlot(QQuickWindow* window)
{
    // The running scene's own slot comes first. Without a scene, or without a slot in its
    // container, the save manager's active game answers, which is how the menu is covered. The
    // result is null when that is not a SlotSave.
    if (auto* game = GameScope(window)) {
        if (auto slot = game->GetContainer().ResolveShared<Save::SlotSave>())
            return slot;
    }
    const auto manager = Saves(window);
    return manager ? std::dynamic_pointer_cast<Save::SlotSave>(manager->ActiveGame()) : nullptr;
}

QStringList GameChecks::Look(QQuickWindow* window, bool panelShown, bool pauseShown)
{
    // Declared before anything else so that it is destroyed last, after the checks below have
    // built their stored forms.
    const KeepRandom kept;
    QStringList broken;
    if (window == nullptr)
        return broken;
    if (auto* game = GameScope(window)) {
        const auto& container = game->GetContainer();
        const auto panels = container.ResolveShared<Gameplay::PanelsHandler>();
        const auto slot = container.ResolveShared<Save::SlotSave>();
        if (panels && slot) {
            const float speed = slot->World->TimeScale().Value();
            // The speed must be exactly 1 once the stack is empty, so a panel that closes without
            // giving the clock back is caught here. The next test covers the opposite case, a
            // panel left on the stack with nothing on screen.
            if (panels->Count() == 0 && speed != 1.0F)
                broken << QStringLiteral("no panel holds the clock, yet it runs at speed %1").arg(speed);
            if (panels->Count() > 0 && !panelShown)
                broken << QStringLiteral("%1 panel(s) hold the clock at speed %2, yet none shows")
                              .arg(panels->Count())
                              .arg(speed);
        }
        // This is a second time scale, apart from the slot's own: panels are held against the
        // world's clock, the pause menu against the frame loop. One visible panel with the world
        // at 0 and the frame loop at 1 breaks no rule.
        const float engine = Engine::FrameLoop::Current().TimeScale();
        if (engine <= 0.0F && !pauseShown)
            broken << QStringLiteral("the game's time stands still with no pause menu open");
        if (engine > 0.0F && pauseShown)
            broken << QStringLiteral("the pause menu is open, yet the game's time runs");
    }
    // Stands outside the scene's block, so the active slot is checked in the menu as well.
    if (const auto slot = PlayedSlot(window)) {
        auto* global = GlobalScope(window);
        CheckLimits(*slot->Player,
            global != nullptr ? global->GetContainer().ResolveShared<GameData::ItemsDictSO>().get() : nullptr,
            broken);
        CheckRoundTrip(*slot, broken);
    }
    return broken;
}

std::optional<GameChecks::Clock> GameChecks::ReadClock(QQuickWindow* window)
{
    auto* game = window != nullptr ? GameScope(window) : nullptr;
    if (game == nullptr)
        return std::nullopt;
    const auto& container = game->GetContainer();
    const auto panels = container.ResolveShared<Gameplay::PanelsHandler>();
    const auto slot = container.ResolveShared<Save::SlotSave>();
    if (!panels || !slot)
        return std::nullopt;
    // The scope goes along as an identity: a caller comparing two readings can tell a new scene
    // from a clock that stood still.
    return Clock {game, slot->World->DayNumber.Value(), slot->World->Time().Value(), panels->Count()};
}

std::optional<GameChecks::StoredSlot> GameChecks::Stored(QQuickWindow* window)
{
    const KeepRandom kept;
    if (window == nullptr)
        return std::nullopt;
    const auto slot = PlayedSlot(window);
    if (!slot)
        return std::nullopt;
    return StoredSlot {slot->Slot(), StoredForm(*slot)};
}

std::optional<Engine::Json> GameChecks::Stored(QQuickWindow* window, int number)
{
    const KeepRandom kept;
    if (window == nullptr)
        return std::nullopt;
    // The slot in play answers for its own number before the manager's list is searched.
    if (const auto played = PlayedSlot(window); played && played->Slot() == number)
        return StoredForm(*played);
    // A fresh start opens the menu on the first slot, whichever was played before it: the one asked
    // for is found among all that the device gave back.
    if (const auto manager = Saves(window)) {
        for (const auto& game : manager->Games()) {
            // Games that are not a SlotSave become null in the cast and are skipped.
            if (const auto slot = std::dynamic_pointer_cast<Save::SlotSave>(game);
                slot && slot->Slot() == number)
                return StoredForm(*slot);
        }
    }
    return std::nullopt;
}

// Walks both forms side by side and writes a line only where it can go no deeper, so a change far
// down is shown with its path and not as two whole objects.
QStringList GameChecks::Differences(const Engine::Json& before, const Engine::Json& after)
{
    constexpr int MOST = 8;
    QStringList lines;
    std::function<void(const Engine::Json&, const Engine::Json&, const std::string&)> walk
        = [&](const Engine::Json& a, const Engine::Json& b, const std::string& path) {
              // Tested on entry to every call, and a call adds at most one line itself, so the
              // list stops at exactly MOST. Equal branches are cut here without being walked.
              if (lines.size() >= MOST || a == b)
                  return;
              if (a.is_object() && b.is_object()) {
                  const std::string prefix = path + ".";
                  // A key missing on one side is walked as JSON null. If "World" loses its "Time"
                  // of 5, the line reads "World.Time: 5 -> null". The loop after this one handles
                  // just the keys that are new in `b`, so shared keys are not visited twice.
                  for (const auto& [key, value] : a.items())
                      walk(value, b.contains(key) ? b[key] : Engine::Json(), prefix + key);
                  for (const auto& [key, value] : b.items()) {
                      if (!a.contains(key))
                          walk(Engine::Json(), value, prefix + key);
                  }
                  return;
              }
              // Elements are matched by position, which makes sense only for equal lengths. Arrays
              // of different sizes fall through and are printed whole on one line.
              if (a.is_array() && b.is_array() && a.size() == b.size()) {
                  for (std::size_t i = 0; i < a.size(); ++i)
                      walk(a[i], b[i], path + "." + std::to_string(i));
                  return;
              }
              lines << QString::fromStdString(path.substr(1) + ": " + a.dump() + " -> " + b.dump());
          };
    walk(before, after, "");
    return lines;
}

} // namespace tamzo::Monkey
