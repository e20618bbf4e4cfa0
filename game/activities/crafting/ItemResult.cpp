/*
 * Shows a queue of result cards one at a time and grants each card's experience as it appears.
 * Open takes the queue, holds the game paused and shows the first card; each NextItemOrClose shows
 * the next, or closes the panel, ends the pause and calls the end callback once the queue is
 * empty. The look of each result kind comes from the table that SetResults fills.
 */
#include "game/activities/crafting/ItemResult.h"

#include "engine/core/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/SceneLog.h"
#include "framework/addons/Extensions.h"
#include "framework/animations/TweenableAnimation.h"
#include "game/activities/inventory/UIItem.h"
#include "game/ui/services/PanelAnimator.h"
#include "game/ui/services/PausingPanel.h"
#include "game/ui/widgets/Labels.h"

#include <QMetaEnum>

#include <cstdlib>

namespace tamzo::Gameplay {

ItemResult::ItemResult(QObject* parent)
    : Behaviour(parent)
{ }

ItemResult::~ItemResult() = default;

// Keys are ResultType names. An entry with an unknown name or without a 'string' is reported and
// skipped while the others still load; a missing effect keeps the default of Result, and a missing
// colour becomes white.
void ItemResult::SetResults(const QVariantMap& results)
{
    _authoredResults = results;
    _results.clear();
    const QMetaEnum meta = QMetaEnum::fromType<ResultType>();
    for (auto it = results.begin(); it != results.end(); ++it) {
        bool ok = false;
        const int value = meta.keyToValue(it.key().toLatin1().constData(), &ok);
        const QVariantMap fields = it.value().toMap();
        if (!ok || !fields.contains(QStringLiteral("string"))) {
            Engine::SceneLog::Fault(this,
                Engine::SceneLog::Describe(this)
                    + QStringLiteral(": entry '%1' of 'results' needs a result name and a 'string'")
                          .arg(it.key()));
            continue;
        }
        Result result;
        result.Effect = static_cast<UI::UIOneShotEffect::OneShotEffect>(
            fields.value(QStringLiteral("effect"), static_cast<int>(result.Effect)).toInt());
        result.String = fields.value(QStringLiteral("string")).toString();
        result.Color = fields.value(QStringLiteral("color"), QColor(Qt::white)).value<QColor>();
        _results[static_cast<ResultType>(value)] = result;
    }
}

QString ItemResult::ResultName() const
{
    return QString::fromLatin1(QMetaEnum::fromType<ResultType>().valueToKey(static_cast<int>(_shown)));
}

// An empty queue is ignored altogether: the panel stays shut and onEnd is not called.
void ItemResult::Open(std::deque<Item> items, Engine::Callback<> onEnd)
{
    if (items.empty())
        return;
    _items = std::move(items);
    _onEnd = std::move(onEnd);
    _panelAnimator->Open();
    // A second result while one shows keeps the one pause it holds.
    if (!_open)
        _timeHandler->Add(0.0F);
    _open = true;
    const Item first = _items.front();
    _items.pop_front();
    ShowItem(first);
}

void ItemResult::NextItemOrClose()
{
    if (!_open)
        return;
    if (_items.empty()) {
        // Moved to a local and called last, when the panel is already marked closed. A callback
        // that calls Open again then starts afresh, and its new queue and callback are not
        // overwritten.
        auto onEnd = std::move(_onEnd);
        _onEnd.Reset();
        _open = false;
        UI::ClosePausing(_panelAnimator, _timeHandler.get(), *this);
        onEnd();
        return;
    }
    // Copied before the pop, which destroys the front element.
    const Item next = _items.front();
    _items.pop_front();
    ShowItem(next);
}

void ItemResult::ShowItem(const Item& item)
{
    for (auto* animation : _animationsOnShow) {
        if (animation != nullptr)
            animation->Replay();
    }
    // Set before the signal, so that a listener reading ResultName gets the new card's result.
    _shown = item.Result;
    emit cardChanged();
    if (const auto found = _results.find(item.Result); found != _results.end()) {
        _uIOneShotEffects->Play(found->second.Effect);
        if (_resultTmp) {
            _resultTmp->SetCaption(found->second.String);
            _resultTmp->SetColor(found->second.Color);
        }
    } else {
        Engine::Log::Warning(
            "ItemResult: no look for the result " + ResultName().toStdString() + "; its caption stays");
    }
    if (_experianceTmp) {
        _experianceTmp->setVisible(item.Experiance > 0);
        if (item.Experiance > 0)
            _experianceTmp->SetText(
                QString::fromStdString(Addons::Extensions::FirstLetterToUpper(UI::Localized(_experiance)))
                + QStringLiteral(": ")
                + QString::fromStdString(Addons::Extensions::GetNumberSymbol(item.Experiance))
                + QString::number(std::abs(item.Experiance)));
    }
    // Granted before the item lookup, so a card whose item is unknown still gives its experience.
    // A craft's cards add 25 or 5 once, and 0 for each lost material.
    _save->Player->Leveling->AddExperiance(item.Experiance);

    const auto* info = item.Data ? _itemDictSO->Find(item.Data->Type) : nullptr;
    if (info == nullptr) {
        // Leaves the item picture and rarity colour of the previous card in place.
        Engine::Log::Error("ItemResult: a card without a known item");
        return;
    }
    if (_uiItem)
        _uiItem->Initialize(item.Data, *info);
    if (const auto rarity = _raritysDictSO->Raritys.find(info->Rariry);
        _rarityImage && rarity != _raritysDictSO->Raritys.end())
        _rarityImage->setProperty("color", Addons::Extensions::ToQColor(rarity->second.Color));
}

} // namespace tamzo::Gameplay
