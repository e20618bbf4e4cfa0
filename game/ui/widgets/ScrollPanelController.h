#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "game/model/config/ScrollPanelSO.h"
#include "game/model/world/PanelsHandler.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <tsl/ordered_map.h>

namespace tamzo::Animations {
class PanelAnimator;
}
namespace tamzo::Engine {
class Label;
}

namespace tamzo::Gameplay {

/// The one list panel that crafting, the diary and the shops share: a header in the screen's colour, the
/// list area of each screen, an optional sort switch and an optional line of text under the header.
class ScrollPanelController : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("engine/scene/Label.h")
    Q_MOC_INCLUDE("game/ui/services/PanelAnimator.h")
    Q_PROPERTY(tamzo::Animations::PanelAnimator* panelAnimator MEMBER _panelAnimator REQUIRED)
    Q_PROPERTY(tamzo::Engine::Label* titleTmp MEMBER _titleTmp REQUIRED)
    /// What takes the header's colour (its `color`) and, when it has one, its brighter end (`brightColor`).
    Q_PROPERTY(QQuickItem* titleGradient MEMBER _titleGradient REQUIRED)
    Q_PROPERTY(QQuickItem* sortElement MEMBER _sortElement REQUIRED)
    Q_PROPERTY(tamzo::Engine::Label* sortTmp MEMBER SortTmp REQUIRED)
    Q_PROPERTY(tamzo::Engine::Label* textTmp MEMBER TextTmp REQUIRED)
    /// Screen name to its list area: `{ "Craft": craftList, "Shop": shopList }`.
    Q_PROPERTY(QVariantMap zones READ ZonesMap WRITE SetZones REQUIRED)
    /// The screen the panel shows now, by name ("" while closed).
    Q_PROPERTY(QString openType READ OpenType NOTIFY openTypeChanged)

public:
    enum class ScrollPanelType
    {
        Craft = 0,
        Diary,
        Shop,
    };
    Q_ENUM(ScrollPanelType)

    /// How much brighter the header's far end is.
    static constexpr float TITLE_BRIGHTER = 1.25F;

    explicit ScrollPanelController(QObject* parent = nullptr);
    ~ScrollPanelController() override;

    /// Shows the panel for one screen, with that screen's header.
    void Open(ScrollPanelType type, const GameData::ScrollPanelSO& config);
    Q_INVOKABLE void SwitchSort();
    Q_INVOKABLE void Close();

    /// The list area of a screen, where its rows go.
    [[nodiscard]] QQuickItem* Zone(ScrollPanelType type) const;
    [[nodiscard]] bool IsOpen() const { return _open; }
    [[nodiscard]] QString OpenType() const;
    [[nodiscard]] QVariantMap ZonesMap() const { return _authoredZones; }
    void SetZones(const QVariantMap& zones);

    QPointer<Engine::Label> SortTmp;
    QPointer<Engine::Label> TextTmp;
    /// A screen's own close, run in place of closing (a detail view that closes first).
    Engine::Callback<> OnCloseOverrideAction;
    Engine::Callback<> OnCloseAction;
    Engine::Callback<> OnSortAction;

    Engine::Inject<PanelsHandler> _timeHandler {this, "timeHandler"};

signals:
    void openTypeChanged();

private:
    bool _open = false;
    ScrollPanelType _type = ScrollPanelType::Craft;
    QPointer<Animations::PanelAnimator> _panelAnimator;
    QPointer<Engine::Label> _titleTmp;
    QPointer<QQuickItem> _titleGradient;
    QPointer<QQuickItem> _sortElement;
    QVariantMap _authoredZones;
    tsl::ordered_map<ScrollPanelType, QPointer<QQuickItem>> _zones;
};

} // namespace tamzo::Gameplay
