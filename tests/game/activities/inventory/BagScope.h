#pragma once

#include "engine/core/LocalizationSystem.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/platform/audio/AudioManager.h"
#include "engine/scene/Pointer.h"
#include "engine/scene/RectTransform.h"
#include "game/activities/inventory/CharacterInventory.h"
#include "game/activities/inventory/ItemInfo.h"
#include "game/activities/inventory/UIItem.h"
#include "game/model/config/ContentLibrary.h"
#include "game/model/config/OfferContent.h"
#include "game/model/save/SlotSave.h"
#include "game/model/world/PanelsHandler.h"
#include "game/model/world/TimeScaleHandler.h"
#include "game/ui/audio/AudioLibrary.h"
#include "game/ui/pointer/Draggable.h"
#include "tests/game/simulation/TestScope.h"
#include "tests/support/QmlTest.h"

#include <QQuickItem>

#include <memory>

namespace tamzo::Test {

/// The bag screen as the game scene holds it, over a fresh slot with the real content, for the
/// inventory's tests. `items` is a copy of the catalogue that a test may change before `SetUp`.
class BagTest : public QmlTest
{
protected:
    using ItemType = GameData::ItemSO::ItemType;
    using Item = std::shared_ptr<Gameplay::ItemData>;
    using Placement = Gameplay::InventoryData::Placement;

    void SetUp() override
    {
        strings.Initialize();
        strings.SelectLocale("en");
        Audio::AudioLibrary::LoadAll(*audio, Engine::Paths::ContentRoot() / "sounds");
        TestScope::Register();
        TestScope::Offer() = [this](Engine::Container& container) {
            container.RegisterInstance(slot);
            container.RegisterInstance(panels);
            container.RegisterInstance(scale);
            container.RegisterInstance(audio);
            GameData::OfferContent(container, *content);
            container.RegisterInstance(items);
        };
        ASSERT_NE(Make(R"(
import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.Test
TestScope {
    components: [popup.message, caption.centerText, effects.fade, draggable]
    Draggable { id: draggable; objectName: "draggable" }
    BagScreen { anchors.fill: parent; uiPlayer: null; characterComment: null; phone: null; weatherSystem: null; renameTrigger: null }
    MessagePopup { id: popup }
    CenterCaption { id: caption }
    ScreenEffects { id: effects }
})"),
            nullptr);
        inventory = Find<Gameplay::CharacterInventory>("bag.inventory");
        info = Find<Gameplay::ItemInfo>("item.info");
        ASSERT_NE(inventory, nullptr);
        for (const auto& warning : warnings)
            ADD_FAILURE() << warning;
        ASSERT_NE(info, nullptr);
        // The bag's rows and grid lay their tiles out when the window is drawn.
        window->show();
        Engine::Pointer::Shared().Watch(window.get());
        Find<UI::Draggable>("draggable")->Initialize(window->contentItem());
    }
    void TearDown() override { TestScope::Offer() = nullptr; }

    /// Starts the inventory, as the scene's readiness does, with what the slot holds by then.
    void Start() { inventory->Initialize(); }

    [[nodiscard]] Gameplay::InventoryData& Bag() const { return *slot->Player->Inventory; }
    Item Carry(ItemType type, float durability = 1.0F, int count = 1)
    {
        auto item = std::make_shared<Gameplay::ItemData>(type, durability, count);
        Bag().AddItemAsSingle(item);
        return item;
    }
    [[nodiscard]] UI::UIItem* Tile(const Item& item) const { return inventory->TileOf(item); }
    [[nodiscard]] QPointF WorldOf(const char* name) const
    {
        return Engine::RectTransform(Find<QQuickItem>(name)).WorldPosition();
    }
    [[nodiscard]] QPointF WorldOf(const Item& item) const
    {
        return Engine::RectTransform(Tile(item)).WorldPosition();
    }
    void Touch(QPointF world, bool pressed = true)
    {
        Engine::Pointer::Shared().Feed(
            Engine::RectTransform::WorldToScene(world, window->contentItem()), pressed);
    }
    /// A finger on the tile of `item`, moved to `to` (world dp), held there a moment and lifted.
    void Drag(const Item& item, QPointF to)
    {
        auto* tile = Tile(item);
        ASSERT_NE(tile, nullptr);
        const QPointF from = WorldOf(item);
        Touch(from);
        tile->OnPointerDown();
        for (int i = 1; i <= 10; ++i) {
            Touch(from + (to - from) * (i / 10.0));
            Frames(1);
        }
        Frames(30);
        tile->OnPointerUp();
        Touch(to, false);
        Frames(1);
    }
    [[nodiscard]] float Rate(GameData::AttributeKeys::AttributeType attribute) const
    {
        return slot->Player->Attributes.at(attribute)
            ->PerMinute()
            .TryGet(Gameplay::Attribute::PerMinuteSource::Inventory)
            .value_or(0.0F);
    }
    [[nodiscard]] QString Message() const
    {
        return Find<QQuickItem>("popup.text")->property("text").toString();
    }

    std::unique_ptr<Engine::Preferences> preferences = Engine::Preferences::InMemory();
    Engine::Preferences::Scope preferencesScope {*preferences};
    mutable Engine::LocalizationSystem strings;
    Engine::LocalizationSystem::Scope stringsScope {strings};
    std::shared_ptr<const GameData::ContentLibrary> content
        = GameData::ContentLibrary::Load(Engine::Paths::ContentRoot());
    std::shared_ptr<GameData::ItemsDictSO> items
        = std::make_shared<GameData::ItemsDictSO>(*content->Shared<GameData::ItemsDictSO>());
    std::shared_ptr<Save::SlotSave> slot = std::make_shared<Save::SlotSave>();
    Engine::Lifetime clock;
    std::shared_ptr<Gameplay::TimeScaleHandler> scale
        = std::make_shared<Gameplay::TimeScaleHandler>(slot->World, clock);
    std::shared_ptr<Gameplay::PanelsHandler> panels = std::make_shared<Gameplay::PanelsHandler>(scale);
    std::shared_ptr<Engine::AudioManager> audio
        = std::make_shared<Engine::AudioManager>(Engine::AudioManager::Output::Silent);
    Gameplay::CharacterInventory* inventory = nullptr;
    Gameplay::ItemInfo* info = nullptr;
};

} // namespace tamzo::Test
