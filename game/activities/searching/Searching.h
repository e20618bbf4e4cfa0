#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Reactive.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "game/activities/searching/SearchingModeData.h"
#include "game/model/config/DistrictSO.h"
#include "game/model/config/FloatPair.h"
#include "game/model/config/ItemSO.h"
#include "game/model/config/ItemsDictSO.h"
#include "game/model/config/SearchDropSO.h"
#include "game/model/config/SearchDropsDictSO.h"
#include "game/model/save/SlotSave.h"
#include "game/model/world/PanelsHandler.h"
#include "game/ui/pointer/Draggable.h"
#include "game/ui/rows/UITrashpile.h"
#include "game/ui/services/AdaptiveMessage.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <tsl/ordered_map.h>

#include <memory>
#include <optional>
#include <vector>

namespace tamzo::Animations {
class PanelAnimator;
class TweenableAnimation;
} // namespace tamzo::Animations

namespace tamzo::Audio {
class SoundPlayer;
}

namespace tamzo::Engine {
class Collider2D;
class ObjectPool;
} // namespace tamzo::Engine

namespace tamzo::UI {
class UILineDrawer;
class UIPlayer;
class UISearchingPrefab;
class UITrashpileItem;
} // namespace tamzo::UI

namespace tamzo::Gameplay {

class DurabilityDestination;

/// The street's three ways to get by without a job, on one panel: digging through the trash piles of a
/// bin, begging for coins and picking up bottles. The game clock runs at double speed while it is open.
///
/// In the bins, each pile is tapped through and its finds are dragged down into the bag; every pile
/// wears the bin down. Coins and bottles appear on their own and are caught with a catcher that follows
/// the finger. What was gathered is handed in when the panel closes: finds and bottles into the bag,
/// coins as money, and the experience of the catches.
class Searching : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    Q_MOC_INCLUDE("engine/scene/Collider2D.h")
    Q_MOC_INCLUDE("engine/scene/ObjectPool.h")
    Q_MOC_INCLUDE("framework/animations/TweenableAnimation.h")
    Q_MOC_INCLUDE("game/ui/audio/SoundPlayer.h")
    Q_MOC_INCLUDE("game/ui/hud/UIPlayer.h")
    Q_MOC_INCLUDE("game/ui/services/PanelAnimator.h")
    Q_MOC_INCLUDE("game/ui/widgets/UILineDrawer.h")
    /// Mode name to its `ModeData`.
    Q_PROPERTY(QVariantMap modesInfo READ ModesInfo WRITE SetModesInfo REQUIRED)
    Q_PROPERTY(tamzo::Animations::PanelAnimator* animator MEMBER _animator REQUIRED)
    /// Raises the attribute bars above the panel while it is open.
    Q_PROPERTY(tamzo::UI::UIPlayer* uiPlayer MEMBER _uiPlayer)
    Q_PROPERTY(QQuickItem* collectedTmp MEMBER _collectedTmp REQUIRED)
    Q_PROPERTY(QQuickItem* timeTmp MEMBER _timeTmp REQUIRED)
    Q_PROPERTY(QQuickItem* actionTmp MEMBER _actionTmp REQUIRED)
    Q_PROPERTY(tamzo::Animations::TweenableAnimation* collectedAnimation MEMBER _collectedAnimation REQUIRED)
    /// Pictures of bottles under the art's "search" kind, one drawn for every bottle.
    Q_PROPERTY(QStringList bottleSprites MEMBER _bottleSprites REQUIRED)
    Q_PROPERTY(tamzo::GameData::ItemSO::ItemType bottleItemSO MEMBER _bottleItemSO)
    Q_PROPERTY(QString inventoryNoSpace MEMBER _inventoryNoSpace REQUIRED)
    Q_PROPERTY(QString trashcanEmpty MEMBER _trashcanEmpty REQUIRED)
    /// The yard the piles lie in: a Flickable, whose content is larger than what it shows.
    Q_PROPERTY(QQuickItem* searchingScrollRect MEMBER _searchingScrollRect REQUIRED)
    Q_PROPERTY(tamzo::Engine::ObjectPool* trashpilePrefab MEMBER _trashpilePrefab REQUIRED)
    /// Pool of the find tiles that the piles hand out.
    Q_PROPERTY(tamzo::Engine::ObjectPool* itemPool MEMBER _itemPool REQUIRED)
    Q_PROPERTY(QQuickItem* dragHere MEMBER _dragHere REQUIRED)
    Q_PROPERTY(QQuickItem* searchingClampRect MEMBER _searchingClampRect REQUIRED)
    Q_PROPERTY(tamzo::Audio::SoundPlayer* onDragStart MEMBER _onDragStart)
    Q_PROPERTY(tamzo::Audio::SoundPlayer* onDragEnd MEMBER _onDragEnd)
    Q_PROPERTY(QQuickItem* trashcanDurability MEMBER _trashcanDurability REQUIRED)
    Q_PROPERTY(tamzo::UI::UILineDrawer* trashcanDrawer MEMBER _trashcanDrawer REQUIRED)
    Q_PROPERTY(QList<QColor> trashcanDrawerColorArray MEMBER _trashcanDrawerColorArray REQUIRED)
    Q_PROPERTY(QPointF minusTrashcanDurabilityRange READ MinusTrashcanDurabilityRange WRITE
            SetMinusTrashcanDurabilityRange)
    Q_PROPERTY(QPointF pileClickRange READ PileClickRange WRITE SetPileClickRange REQUIRED)
    Q_PROPERTY(bool isActive READ IsActive NOTIFY isActiveChanged)
    Q_PROPERTY(tamzo::Gameplay::Searching::Mode mode READ GetMode NOTIFY isActiveChanged)
    Q_PROPERTY(int valueCollected READ ValueCollected NOTIFY valueCollectedChanged)
    Q_PROPERTY(int maxValueCanCollect READ MaxValueCanCollect NOTIFY valueCollectedChanged)
    /// The newest pile, still to be dug: what the hint points the way to. Null for none.
    Q_PROPERTY(QQuickItem* nextPile READ NextPile NOTIFY nextPileChanged)

public:
    enum class Mode
    {
        Searching = 0,
        Begging = 1,
        CollectingBottle = 2
    };
    Q_ENUM(Mode)

    using ModeData = SearchingModeData;
    using RollAward = SearchingRollAward;
    using DistrictType = GameData::DistrictSO::DistrictType;
    using DropType = GameData::SearchDropSO::DropType;
    using ItemType = GameData::ItemSO::ItemType;

    /// One find dropped into the bag since the panel opened.
    struct DropCollected
    {
        std::shared_ptr<ItemData> Data;
        QPointer<UI::UITrashpileItem> UiItem;
    };

    /// Piles that lie in the yard at most, after a new one is spawned.
    static constexpr int MAX_PILES = 2;
    /// Bottles handed in at once, whatever a stack may hold.
    static constexpr int BOTTLE_PORTION = 20;

    explicit Searching(QObject* parent = nullptr);
    ~Searching() override;

    void Initialize() override;
    Q_INVOKABLE void Open(int mode);
    void Open(Mode mode);
    Q_INVOKABLE void Close();
    /// The catcher's trigger met `other`.
    Q_INVOKABLE void SearchingPrefabCatch(tamzo::Engine::Collider2D* other);
    void ReplaceDropsForAll(DropType type);
    void ReplaceDropsOnDistrict(DistrictType district, DropType type);
    void ResetDrops();

    [[nodiscard]] bool IsActive() const { return _isActive; }
    [[nodiscard]] Mode GetMode() const { return _mode; }
    [[nodiscard]] int ValueCollected() const { return _valueCollected.Value(); }
    [[nodiscard]] int MaxValueCanCollect() const { return _maxValueCanCollect; }
    [[nodiscard]] int ExperianceAchived() const { return _experianceAchived; }
    [[nodiscard]] QQuickItem* NextPile() const;
    [[nodiscard]] const std::vector<QPointer<UI::UITrashpile>>& Trashpiles() const { return _uiTrashpiles; }
    [[nodiscard]] const tsl::ordered_map<DistrictType, DropType>& Drops() const { return _drops; }
    [[nodiscard]] std::size_t CatchablesInPlay() const { return _uiPrefabs.size(); }

    [[nodiscard]] QVariantMap ModesInfo() const { return _authoredModes; }
    void SetModesInfo(const QVariantMap& modes);
    [[nodiscard]] QPointF MinusTrashcanDurabilityRange() const;
    void SetMinusTrashcanDurabilityRange(QPointF range);
    [[nodiscard]] QPointF PileClickRange() const;
    void SetPileClickRange(QPointF range);

    Engine::Inject<Save::SlotSave> _save {this, "save"};
    Engine::Inject<PanelsHandler> _timeHandler {this, "timeHandler"};
    Engine::Inject<UI::AdaptiveMessage> _message {this, "message"};
    Engine::Inject<UI::Draggable> _draggable {this, "draggable"};
    Engine::Inject<GameData::SearchDropsDictSO> _dropsDictSO {this, "dropsDictSO"};
    Engine::Inject<GameData::ItemsDictSO> _itemsDictSO {this, "itemsDictSO"};

signals:
    void isActiveChanged();
    void valueCollectedChanged();
    void nextPileChanged();
    /// A catch or a find counted: how many it added. For the screen's response to it.
    void collected(int amount);

private:
    [[nodiscard]] Player& GetPlayer() const { return *_save->Player; }
    [[nodiscard]] ModeData* Info(Mode mode) const;
    [[nodiscard]] int BottlesMax() const;
    [[nodiscard]] bool CanCollect() const { return _valueCollected.Value() < _maxValueCanCollect; }
    /// The bin at the character's place, made with a fresh fill when it has no record yet.
    [[nodiscard]] std::shared_ptr<DurabilityDestination> Trashcan() const;
    void ShowMessage(const QString& reference, bool randomAlternative);
    void SetActive(bool active);

    void SpawnTrashpile();
    void KeepOutOfSight(QQuickItem* pile, QPointF spawn) const;
    [[nodiscard]] std::optional<UI::UITrashpile::ItemDrop> RandomizeDrop(
        const GameData::SearchDropSO& table, ItemType type);
    void DespawnTrashpile(std::size_t index);
    void OnTrashpileFinish(UI::UITrashpile* pile);
    void OnDraggableSearchItemStart(UI::UITrashpileItem* tile);
    void OnDraggableSearchItemDrop(const std::shared_ptr<ItemData>& item, QPointF position,
        UI::UITrashpile* pile, UI::UITrashpileItem* tile);

    void FixedStep();
    void SpawnSearchingPrefab(Mode mode);
    bool DespawnSearchingPrefab(Engine::Collider2D* collider);

    void OnCollectedUpdated();
    void HandIn();
    void UpdateTime(int minuteOfDay);

    tsl::ordered_map<DistrictType, DropType> _defaultDrops;
    std::vector<ItemType> _resetDropsOnItems;
    struct LivePrefab
    {
        QPointer<UI::UISearchingPrefab> Prefab;
        QPointer<QQuickItem> Item;
        QPointer<Engine::ObjectPool> Pool;
    };
    tsl::ordered_map<Engine::Collider2D*, LivePrefab> _uiPrefabs;
    std::vector<QPointer<UI::UITrashpile>> _uiTrashpiles;
    std::vector<DropCollected> _dropsCollected;
    Engine::ReactiveProperty<int> _valueCollected {0};
    QPointer<UI::UITrashpile> _activeTrashpile;
    tsl::ordered_map<DistrictType, DropType> _drops;
    Engine::Subscription _updater;
    int _maxValueCanCollect = 0;
    int _experianceAchived = 0;
    Mode _mode = Mode::Searching;
    bool _isActive = false;

    QVariantMap _authoredModes;
    tsl::ordered_map<Mode, QPointer<ModeData>> _modesInfo;
    QPointer<Animations::PanelAnimator> _animator;
    QPointer<UI::UIPlayer> _uiPlayer;
    QPointer<QQuickItem> _collectedTmp;
    QPointer<QQuickItem> _timeTmp;
    QPointer<QQuickItem> _actionTmp;
    QPointer<Animations::TweenableAnimation> _collectedAnimation;
    QStringList _bottleSprites;
    ItemType _bottleItemSO = ItemType::Bottle;
    QString _inventoryNoSpace;
    QString _trashcanEmpty;
    QPointer<QQuickItem> _searchingScrollRect;
    QPointer<Engine::ObjectPool> _trashpilePrefab;
    QPointer<Engine::ObjectPool> _itemPool;
    QPointer<QQuickItem> _dragHere;
    QPointer<QQuickItem> _searchingClampRect;
    QPointer<Audio::SoundPlayer> _onDragStart;
    QPointer<Audio::SoundPlayer> _onDragEnd;
    QPointer<QQuickItem> _trashcanDurability;
    QPointer<UI::UILineDrawer> _trashcanDrawer;
    QList<QColor> _trashcanDrawerColorArray;
    GameData::FloatPair _minusTrashcanDurabilityRange {0.025F, 0.085F};
    GameData::FloatPair _pileClickRange;
};

} // namespace tamzo::Gameplay
