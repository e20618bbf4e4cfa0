#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "framework/ui/ScrollSnap.h"
#include "game/activities/districts/CategorysControllerCategory.h"
#include "game/model/config/CategorysKeys.h"
#include "game/model/config/DistrictsDictSO.h"
#include "game/model/save/SlotSave.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>

#include <tsl/ordered_map.h>

#include <memory>

namespace tamzo::Gameplay {

/// Lays out the main screen for the district: its categories' pages after the fixed pages, in the order
/// the district lists them, each with its button in the bottom bar; the others wait out of sight.
class CategorysController : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    QML_ELEMENT
    /// Authored as `{ "Homelessing": { "main": streetPage, "button": streetTab }, ... }`.
    Q_PROPERTY(QVariantMap categorys READ Categorys WRITE SetCategorys REQUIRED)
    Q_PROPERTY(tamzo::UI::ScrollSnap* scrollSnap MEMBER _scrollSnap REQUIRED)
    /// Holds the pages and buttons of the categories that the district does not offer, hidden.
    Q_PROPERTY(QQuickItem* unactiveContainer MEMBER _unactiveContainer REQUIRED)
    /// Holds the pages shown, the fixed ones first.
    Q_PROPERTY(QQuickItem* mainContainer MEMBER _mainContainer REQUIRED)
    /// The bottom bar.
    Q_PROPERTY(QQuickItem* downUIContainer MEMBER _downUIContainer REQUIRED)
    /// The bottom bar's decoration, always its last child.
    Q_PROPERTY(QQuickItem* downUIDesign MEMBER _downUIDesign REQUIRED)

public:
    using CategoryType = GameData::CategorysKeys::CategoryType;
    using Category = CategorysControllerCategory;
    using DistrictType = GameData::DistrictSO::DistrictType;

    explicit CategorysController(QObject* parent = nullptr);
    ~CategorysController() override;

    void Initialize() override;

    [[nodiscard]] QVariantMap Categorys() const { return _authored; }
    void SetCategorys(const QVariantMap& map);
    [[nodiscard]] int StartOrder() const { return _startOrder; }

private:
    void OnDistrictChanged(DistrictType district);

    Engine::Inject<Save::SlotSave> _save {this, "save"};
    Engine::Inject<const GameData::DistrictsDictSO> _districtsDictSO {this, "districtsDictSO"};
    int _startOrder = 0;
    QVariantMap _authored;
    tsl::ordered_map<CategoryType, std::unique_ptr<Category>> _categorys;
    QPointer<UI::ScrollSnap> _scrollSnap;
    QPointer<QQuickItem> _unactiveContainer;
    QPointer<QQuickItem> _mainContainer;
    QPointer<QQuickItem> _downUIContainer;
    QPointer<QQuickItem> _downUIDesign;
};

} // namespace tamzo::Gameplay
