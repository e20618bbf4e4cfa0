#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "engine/scene/Label.h"
#include "game/model/config/MiniCategoryDictSO.h"
#include "game/simulation/actions/GameTriggersConstructor.h"
#include "game/simulation/actions/triggers/ShowMessageTrigger.h"
#include "game/ui/audio/SoundPlayer.h"
#include "game/ui/services/PanelAnimator.h"
#include "game/ui/widgets/UITextButton.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantList>

#include <vector>

namespace tamzo::Gameplay {

/// The panel of a place to eat or unwind: a button for each thing to have there, each of which pays,
/// plays its sound, may leave an effect and changes the attributes.
class MiniCategory : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// Authored as `[{ "button": first, "constructor": firstSequence }, ...]`.
    Q_PROPERTY(QVariantList buttons READ Buttons WRITE SetButtons REQUIRED)
    /// What takes the category's second colour (its `color`).
    Q_PROPERTY(QQuickItem* categoryOutline MEMBER _categoryOutline REQUIRED)
    /// What takes the category's main colour (its `color`).
    Q_PROPERTY(QQuickItem* categoryBackground MEMBER _categoryBackground REQUIRED)
    Q_PROPERTY(tamzo::Engine::Label* categoryTmp MEMBER _categoryTmp REQUIRED)
    Q_PROPERTY(tamzo::Audio::SoundPlayer* soundPlayer MEMBER _soundPlayer REQUIRED)
    Q_PROPERTY(tamzo::Animations::PanelAnimator* panelAnimator MEMBER _panelAnimator REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::GameTriggersConstructor* noMoneySequence MEMBER _noMoneySequence REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::ShowMessageTrigger* messageTrigger MEMBER _messageTrigger REQUIRED)
    /// The mini category on show, by name: what its picture is called.
    Q_PROPERTY(QString categoryName READ CategoryName NOTIFY categoryChanged)

public:
    using MiniCategoryType = GameData::MiniCategorySO::MiniCategoryType;

    /// One button of the panel and the sequence it runs (`MiniCategory::ActionButton`).
    struct ActionButton
    {
        QPointer<UI::UITextButton> Button;
        QPointer<GameTriggersConstructor> Constructor;
    };

    explicit MiniCategory(QObject* parent = nullptr);

    /// Opens the panel for `type` and makes each button's sequence from the category's actions.
    Q_INVOKABLE void Setup(tamzo::GameData::MiniCategorySO::MiniCategoryType type);
    Q_INVOKABLE void Clear();

    [[nodiscard]] QVariantList Buttons() const { return _authored; }
    void SetButtons(const QVariantList& buttons);
    [[nodiscard]] QString CategoryName() const { return _categoryName; }
    [[nodiscard]] const std::vector<ActionButton>& ActionButtons() const { return _buttons; }

signals:
    void categoryChanged();

private:
    [[nodiscard]] GameTriggersConstructor::Steps BuildSteps(
        const GameData::MiniCategorySO::MiniCategoryAction& action, GameTriggersConstructor* sequence) const;

    QVariantList _authored;
    std::vector<ActionButton> _buttons;
    QPointer<QQuickItem> _categoryOutline;
    QPointer<QQuickItem> _categoryBackground;
    QPointer<Engine::Label> _categoryTmp;
    QPointer<Audio::SoundPlayer> _soundPlayer;
    Engine::Inject<const GameData::MiniCategoryDictSO> _categorysDict {this, "categorysDict"};
    QPointer<Animations::PanelAnimator> _panelAnimator;
    QPointer<GameTriggersConstructor> _noMoneySequence;
    QPointer<ShowMessageTrigger> _messageTrigger;
    QString _categoryName;
};

} // namespace tamzo::Gameplay
