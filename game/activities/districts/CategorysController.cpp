/*
 * Turns the authored map into category objects and rearranges their pages and buttons whenever the
 * district changes. SetCategorys has to come before Initialize, which counts the categories and
 * hands them their containers. OnDistrictChanged then puts all of them away and brings back those
 * the district lists.
 */
#include "game/activities/districts/CategorysController.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneLog.h"

#include <QMetaEnum>

namespace tamzo::Gameplay {

CategorysController::CategorysController(QObject* parent)
    : Behaviour(parent)
{ }

CategorysController::~CategorysController() = default;

void CategorysController::SetCategorys(const QVariantMap& map)
{
    _authored = map;
    _categorys.clear();
    const QMetaEnum types = QMetaEnum::fromType<CategoryType>();
    // This pass only reports unknown names; the next one walks the enum and would pass over them
    // silently.
    for (auto it = map.begin(); it != map.end(); ++it) {
        bool known = false;
        types.keyToValue(it.key().toLatin1().constData(), &known);
        if (!known)
            Engine::SceneLog::Fault(this,
                QStringLiteral("%1: '%2' of 'categorys' is no category")
                    .arg(Engine::SceneLog::Describe(this), it.key()));
    }
    // Held in the categories' own order, whatever order the scene wrote them in.
    for (int i = 0; i < types.keyCount(); ++i) {
        const auto entry = map.find(QString::fromLatin1(types.key(i)));
        if (entry == map.end())
            continue;
        const QVariantMap fields = entry.value().toMap();
        auto* main = qobject_cast<QQuickItem*>(fields.value(QStringLiteral("main")).value<QObject*>());
        auto* button
            = qobject_cast<UI::UIIconButton*>(fields.value(QStringLiteral("button")).value<QObject*>());
        if (main == nullptr || button == nullptr) {
            Engine::SceneLog::Fault(this,
                QStringLiteral("%1: category '%2' needs a 'main' page and a 'button' that is a UIIconButton")
                    .arg(Engine::SceneLog::Describe(this), entry.key()));
            continue;
        }
        _categorys[static_cast<CategoryType>(types.value(i))] = std::make_unique<Category>(main, button);
    }
}

void CategorysController::Initialize()
{
    const int panels = _mainContainer ? static_cast<int>(_mainContainer->childItems().size()) : 0;
    // Counts on the category pages still being among the container's children: 7 children and 5
    // categories leave 2 fixed pages, so the first category page gets index 2.
    _startOrder = panels - static_cast<int>(_categorys.size());
    // Setup comes before the subscription because the handler's SetActive needs the containers
    // stored here.
    for (auto& [type, category] : _categorys)
        category->Setup(_unactiveContainer, _mainContainer, _downUIContainer, _scrollSnap);
    _save->Player->Map->District.Subscribe(this, &CategorysController::OnDistrictChanged);
}

void CategorysController::OnDistrictChanged(DistrictType district)
{
    // Looked up before anything moves, so a district without an asset leaves the current layout as
    // it was.
    const auto asset = _districtsDictSO->Districts.find(district);
    if (asset == _districtsDictSO->Districts.end()) {
        Engine::Log::Error("CategorysController: no district asset for district "
            + std::to_string(static_cast<int>(district)));
        return;
    }
    // Taken out while the buttons are placed and put back after them, which makes it the last
    // child again.
    if (_downUIDesign)
        _downUIDesign->setParentItem(_unactiveContainer);
    // Categories that stay are removed too, since setting a parent appends the item: adding them
    // back in list order gives the right sequence.
    for (auto& [type, category] : _categorys)
        category->SetActive(false);
    const auto& order = asset->second.Categorys;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto found = _categorys.find(order[i]);
        if (found == _categorys.end()) {
            Engine::Log::Error("CategorysController: the scene has no page for a category of the district");
            continue;
        }
        // The button scrolls to this number. With 2 fixed pages, the third listed category gets 4.
        found->second->SetOrder(static_cast<int>(i) + _startOrder);
        found->second->SetActive(true);
    }
    if (_downUIDesign)
        _downUIDesign->setParentItem(_downUIContainer);
    // Runs after all the moves, so the pager works from the final set of pages.
    if (_scrollSnap)
        _scrollSnap->Rebuild();
}

} // namespace tamzo::Gameplay
