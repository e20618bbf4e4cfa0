#pragma once

#include "engine/core/Paths.h"
#include "engine/scene/Pointer.h"
#include "engine/scene/RectTransform.h"
#include "game/activities/inventory/CharacterInventory.h"
#include "game/activities/inventory/ItemInfo.h"
#include "game/activities/inventory/UIItem.h"
#include "game/ui/audio/AudioLibrary.h"
#include "game/ui/pointer/Draggable.h"
#include "tests/game/simulation/SceneFixture.h"

#include <QQuickItem>

#include <memory>

namespace tamzo::Test {

/// The bag screen as the game scene holds it, over a fresh slot with the real content, for the
/// inventory's tests. `items` is a copy of the catalogue that a test may change before `SetUp`.
class BagTest : public SceneFixture
{
protected:
    using ItemType = GameData::ItemSO::ItemType;
    using Item = std::shared_ptr<Gameplay::ItemData>;
    using Placement = Gameplay::InventoryData::Placement;

    void SetUp() override
    {
        SceneFixture::SetUp();
        Audio::AudioLibrary::LoadAll(*audio, Engine::Paths::ContentRoot() / "sounds");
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
    void OfferTo(Engine::Container& container) override
    {
        SceneFixture::OfferTo(container);
        container.RegisterInstance(scale);
        container.RegisterInstance(items);
    }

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
    /// Whether the pop-up says one of the ways of "no room in the bag".
    [[nodiscard]] bool NoRoomSaid()
    {
        return QString::fromStdString(strings.GetString("Bag", "noFreeSpace"))
            .split(u'|')
            .contains(Message());
    }

    std::shared_ptr<GameData::ItemsDictSO> items
        = std::make_shared<GameData::ItemsDictSO>(*content->Shared<GameData::ItemsDictSO>());
    Gameplay::CharacterInventory* inventory = nullptr;
    Gameplay::ItemInfo* info = nullptr;
};

} // namespace tamzo::Test
