#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "framework/animations/TextColorAnimation.h"
#include "framework/animations/TextColorPatternSO.h"
#include "game/model/save/SlotSave.h"
#include "game/ui/hud/UIAttributes.h"
#include "game/ui/hud/UIAttributesStatuses.h"
#include "game/ui/services/PanelAnimator.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QString>

namespace tamzo::UI {

/// The character's live state on the head-up display: the five bars with their trends, the money, and
/// the previews of what an action would change while its button is held.
class UIPlayer : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    Q_PROPERTY(QQuickItem* moneyTmp MEMBER _moneyTmp REQUIRED)
    Q_PROPERTY(QQuickItem* preMoneyTmp MEMBER _preMoneyTmp REQUIRED)
    /// "Table/key" of the short currency word written after amounts.
    Q_PROPERTY(QString currencyAbbreviated MEMBER _currencyAbbreviated REQUIRED)
    /// Opens and closes the money preview's bubble.
    Q_PROPERTY(tamzo::Animations::PanelAnimator* preMoneyAnimator MEMBER _preMoneyAnimator REQUIRED)
    Q_PROPERTY(tamzo::Animations::TextColorAnimation* preMoneyAnimation MEMBER _preMoneyAnimation REQUIRED)
    /// The preview text's colours for a gain and for a loss.
    Q_PROPERTY(
        tamzo::Animations::TextColorPatternSO* positiveAnimatedText MEMBER _positiveAnimatedText REQUIRED)
    Q_PROPERTY(
        tamzo::Animations::TextColorPatternSO* negativeAnimatedText MEMBER _negativeAnimatedText REQUIRED)
    /// What keeps touches off the city while the bars sit above the panels.
    Q_PROPERTY(QQuickItem* raycastBlocker MEMBER _raycastBlocker)
    Q_PROPERTY(QQuickItem* attributesLayout MEMBER _attributesLayout REQUIRED)
    Q_PROPERTY(QQuickItem* uiControl MEMBER _uiControl REQUIRED)
    Q_PROPERTY(QQuickItem* uiPanels MEMBER _uiPanels REQUIRED)
    Q_PROPERTY(tamzo::UI::UIAttributes* uiAttributes MEMBER UIAttributes REQUIRED)
    Q_PROPERTY(tamzo::UI::UIAttributesStatuses* uiAttributesStatuses MEMBER UIAttributesStatuses REQUIRED)

public:
    explicit UIPlayer(QObject* parent = nullptr);

    void Initialize() override;
    Q_INVOKABLE void ShowPreMoney(int change);
    Q_INVOKABLE void HidePreMoney();
    Q_INVOKABLE void SetAttributesParentUpperPanels();
    Q_INVOKABLE void RestoreAttributesParent();

    QPointer<UI::UIAttributes> UIAttributes;
    QPointer<UI::UIAttributesStatuses> UIAttributesStatuses;

private:
    [[nodiscard]] std::string MoneyText(int amount) const;
    void SetMoney(int amount);
    void MoveAttributes(QQuickItem* parent, bool blockTouches);

    Engine::Inject<Save::SlotSave> _save {this, "save"};
    QPointer<QQuickItem> _moneyTmp;
    QPointer<QQuickItem> _preMoneyTmp;
    QString _currencyAbbreviated;
    QPointer<Animations::PanelAnimator> _preMoneyAnimator;
    QPointer<Animations::TextColorAnimation> _preMoneyAnimation;
    QPointer<Animations::TextColorPatternSO> _positiveAnimatedText;
    QPointer<Animations::TextColorPatternSO> _negativeAnimatedText;
    QPointer<QQuickItem> _raycastBlocker;
    QPointer<QQuickItem> _attributesLayout;
    QPointer<QQuickItem> _uiControl;
    QPointer<QQuickItem> _uiPanels;
    Engine::Subscription _localeChanged;
};

} // namespace tamzo::UI
