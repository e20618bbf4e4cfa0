#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "game/model/character/ItemData.h"
#include "game/model/config/ItemsDictSO.h"
#include "game/model/config/RarityDictSO.h"
#include "game/model/save/SlotSave.h"
#include "game/model/world/PanelsHandler.h"
#include "game/ui/effects/UIOneShotEffect.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <tsl/ordered_map.h>

#include <deque>
#include <memory>

namespace tamzo::Animations {
class PanelAnimator;
class TweenableAnimation;
} // namespace tamzo::Animations
namespace tamzo::Engine {
class Label;
}
namespace tamzo::UI {
class UIItem;
}

namespace tamzo::Gameplay {

/// The card panel that shows what came of a craft or a mending, card by card: the product or the
/// failure, then each thing used up. A card's experience is granted when that card shows.
class ItemResult : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("engine/scene/Label.h")
    Q_MOC_INCLUDE("framework/animations/TweenableAnimation.h")
    Q_MOC_INCLUDE("game/activities/inventory/UIItem.h")
    Q_MOC_INCLUDE("game/ui/services/PanelAnimator.h")
    Q_PROPERTY(tamzo::Animations::PanelAnimator* panelAnimator MEMBER _panelAnimator REQUIRED)
    Q_PROPERTY(tamzo::UI::UIItem* uiItem MEMBER _uiItem REQUIRED)
    /// What takes the rarity's colour (its `color`).
    Q_PROPERTY(QQuickItem* rarityImage MEMBER _rarityImage REQUIRED)
    Q_PROPERTY(tamzo::Engine::Label* resultTmp MEMBER _resultTmp REQUIRED)
    Q_PROPERTY(tamzo::Engine::Label* experianceTmp MEMBER _experianceTmp REQUIRED)
    /// The word before the experience, a "Table/key" reference.
    Q_PROPERTY(QString experiance MEMBER _experiance REQUIRED)
    Q_PROPERTY(QQmlListProperty<tamzo::Animations::TweenableAnimation> animationsOnShow READ AnimationsOnShow)
    /// Result name to `{ effect: UIOneShotEffect.BlinkGreen, string: "Table/key", color: "#..." }`.
    Q_PROPERTY(QVariantMap results READ Results WRITE SetResults REQUIRED)
    /// The result of the card on show, by name.
    Q_PROPERTY(QString resultName READ ResultName NOTIFY cardChanged)

public:
    enum class ResultType
    {
        Success = 0,
        Failure,
        NewItem,
        ItemLost,
    };
    Q_ENUM(ResultType)

    /// One card (`ItemResult::Item`): the item shown, what became of it and the experience it grants.
    struct Item
    {
        using ResultType = ItemResult::ResultType;

        std::shared_ptr<ItemData> Data;
        ResultType Result = ResultType::Success;
        int Experiance = 0;
    };

    /// How a card of one result looks (`ItemResult::Result`).
    struct Result
    {
        UI::UIOneShotEffect::OneShotEffect Effect = UI::UIOneShotEffect::OneShotEffect::BlinkGreen;
        QString String;
        QColor Color;
    };

    explicit ItemResult(QObject* parent = nullptr);
    ~ItemResult() override;

    /// Shows the cards in order and runs `onEnd` once after the last; no cards, nothing shows.
    void Open(std::deque<Item> items, Engine::Callback<> onEnd);
    /// The card's button: the next card, or the end.
    Q_INVOKABLE void NextItemOrClose();

    [[nodiscard]] bool IsOpen() const { return _open; }
    [[nodiscard]] QString ResultName() const;
    [[nodiscard]] QVariantMap Results() const { return _authoredResults; }
    void SetResults(const QVariantMap& results);
    QQmlListProperty<Animations::TweenableAnimation> AnimationsOnShow() { return {this, &_animationsOnShow}; }

    Engine::Inject<Save::SlotSave> _save {this, "save"};
    Engine::Inject<UI::UIOneShotEffect> _uIOneShotEffects {this, "uIOneShotEffects"};
    Engine::Inject<PanelsHandler> _timeHandler {this, "timeHandler"};
    Engine::Inject<const GameData::RarityDictSO> _raritysDictSO {this, "raritysDictSO"};
    Engine::Inject<const GameData::ItemsDictSO> _itemDictSO {this, "itemDictSO"};

signals:
    void cardChanged();

private:
    void ShowItem(const Item& item);

    std::deque<Item> _items;
    Engine::Callback<> _onEnd;
    bool _open = false;
    ResultType _shown = ResultType::Success;
    QPointer<Animations::PanelAnimator> _panelAnimator;
    QPointer<UI::UIItem> _uiItem;
    QPointer<QQuickItem> _rarityImage;
    QPointer<Engine::Label> _resultTmp;
    QPointer<Engine::Label> _experianceTmp;
    QString _experiance;
    QList<Animations::TweenableAnimation*> _animationsOnShow;
    QVariantMap _authoredResults;
    tsl::ordered_map<ResultType, Result> _results;
};

} // namespace tamzo::Gameplay
