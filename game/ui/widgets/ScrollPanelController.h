#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "engine/scene/Label.h"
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
class ImageGradient;

namespace tamzo::Gameplay {

/// The one list panel that crafting, the diary and the shops share: a title in the screen's colour, an
/// optional sort switch and line of text, and the list area of whichever screen opened it.
class ScrollPanelController : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("framework/ui/ImageGradient.h")
    Q_MOC_INCLUDE("game/ui/services/PanelAnimator.h")
    Q_PROPERTY(tamzo::Animations::PanelAnimator* panelAnimator MEMBER _panelAnimator REQUIRED)
    Q_PROPERTY(tamzo::Engine::Label* titleTmp MEMBER _titleTmp REQUIRED)
    Q_PROPERTY(ImageGradient* titleGradient MEMBER _titleGradient REQUIRED)
    /// The list's column, laid out again once a screen has filled it.
    Q_PROPERTY(QQuickItem* contentFitter MEMBER _contentFitter REQUIRED)
    Q_PROPERTY(QQuickItem* sortElement MEMBER _sortElement REQUIRED)
    Q_PROPERTY(tamzo::Engine::Label* textTmp MEMBER TextTmp REQUIRED)
    /// The sort switch's caption; the screens write it.
    Q_PROPERTY(tamzo::Engine::Label* sortTmp MEMBER SortTmp REQUIRED)
    /// Screen name ("Craft", "Diary", "Shop") to its list area.
    Q_PROPERTY(QVariantMap zones READ AuthoredZones WRITE SetZones REQUIRED)
    Q_PROPERTY(bool isOpen READ IsOpen NOTIFY openChanged)

public:
    enum class ScrollPanelType
    {
        Craft = 0,
        Diary = 1,
        Shop = 2,
    };
    Q_ENUM(ScrollPanelType)

    /// How much brighter the title's gradient ends than it starts.
    static constexpr float TITLE_BRIGHTER = 1.25F;

    explicit ScrollPanelController(QObject* parent = nullptr);
    ~ScrollPanelController() override;

    /// Shows the panel for the screen `type` with the header `config`, and holds the clock.
    void Open(ScrollPanelType type, const GameData::ScrollPanelSO& config);
    /// The sort button: the screen's sort, then the list laid out again.
    Q_INVOKABLE void SwitchSort();
    /// The close button: a screen's override (a detail view closing first), else the panel closes.
    Q_INVOKABLE void Close();

    [[nodiscard]] bool IsOpen() const { return _isOpen; }
    [[nodiscard]] QVariantMap AuthoredZones() const { return _authoredZones; }
    void SetZones(const QVariantMap& zones);

    QPointer<Engine::Label> TextTmp;
    QPointer<Engine::Label> SortTmp;
    Engine::Callback<> OnCloseOverrideAction;
    Engine::Callback<> OnCloseAction;
    Engine::Callback<> OnSortAction;

    Engine::Inject<PanelsHandler> _timeHandler {this, "timeHandler"};

signals:
    void openChanged();

private:
    void RefreshLayout();

    bool _isOpen = false;
    QPointer<Animations::PanelAnimator> _panelAnimator;
    QPointer<Engine::Label> _titleTmp;
    QPointer<::ImageGradient> _titleGradient;
    QPointer<QQuickItem> _contentFitter;
    QPointer<QQuickItem> _sortElement;
    QVariantMap _authoredZones;
    tsl::ordered_map<ScrollPanelType, QPointer<QQuickItem>> _zones;
    Engine::Subscription _refresh;
};

} // namespace tamzo::Gameplay
