#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "engine/scene/ObjectPool.h"
#include "game/model/config/EffectsDictSO.h"
#include "game/model/config/LocalizedTimeSO.h"
#include "game/model/save/SlotSave.h"
#include "game/model/world/PanelsHandler.h"
#include "game/simulation/actions/triggers/ShowMessageTrigger.h"
#include "game/ui/hud/UIAttributesStatuses.h"
#include "game/ui/hud/UIPlayer.h"
#include "game/ui/rows/UIPlayerEffect.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <memory>

namespace tamzo::Gameplay {

/// Makes the character's timed effects act: their rates join the attributes while they last, every clock
/// event counts them down, and their end may change attributes, leave further effects and show a message.
/// It keeps one row per active effect on the effects panel and an information panel for a tapped row.
class CharacterEffects : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    /// The effects panel: `Open()` and `Close()`.
    Q_PROPERTY(QObject* panelAnimator MEMBER _panelAnimator REQUIRED)
    Q_PROPERTY(tamzo::UI::UIPlayer* uiPlayer MEMBER _uiPlayer REQUIRED)
    Q_PROPERTY(QQuickItem* effectsList MEMBER _effectsList REQUIRED)
    /// The pool of rows; each row holds a `UIPlayerEffect`.
    Q_PROPERTY(tamzo::Engine::ObjectPool* playerEffectPrefab MEMBER _playerEffectPrefab REQUIRED)
    /// The information panel: `Open()` and `Close()`.
    Q_PROPERTY(QObject* infoAnimator MEMBER _infoAnimator REQUIRED)
    Q_PROPERTY(QQuickItem* nameTmp MEMBER _nameTmp REQUIRED)
    Q_PROPERTY(QQuickItem* levelTmp MEMBER _levelTmp REQUIRED)
    Q_PROPERTY(QQuickItem* descriptionTmp MEMBER _descriptionTmp REQUIRED)
    Q_PROPERTY(QQuickItem* effectImage MEMBER _effectImage REQUIRED)
    /// One mark per level, in order.
    Q_PROPERTY(QList<QQuickItem*> effectLevelImgs MEMBER _effectLevelImgs REQUIRED)
    /// Colour 0 for the levels reached, colour 1 for the others.
    Q_PROPERTY(QList<QColor> effectLevelColors MEMBER _effectLevelColors REQUIRED)
    Q_PROPERTY(tamzo::UI::UIAttributesStatuses* uiStatuses MEMBER _uiStatuses REQUIRED)
    /// "Table/key" of the word for level.
    Q_PROPERTY(QString effectLevelLocalized MEMBER _effectLevelLocalized REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::ShowMessageTrigger* messageTrigger MEMBER _messageTrigger REQUIRED)

public:
    using EffectType = EffectsData::EffectType;
    using EffectData = EffectsData::EffectData;

    using Engine::Behaviour::Behaviour;

    void Initialize() override;
    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close();
    /// Shows the information of an active effect.
    void SetInfo(EffectType type);
    Q_INVOKABLE void SetInfo(int type) { SetInfo(static_cast<EffectType>(type)); }

    /// The row of an active effect, or none.
    [[nodiscard]] UI::UIPlayerEffect* Row(const std::shared_ptr<EffectData>& effect) const;

    Engine::Inject<Save::SlotSave> _save {this, "save"};
    Engine::Inject<PanelsHandler> _timeHandler {this, "timeHandler"};
    Engine::Inject<const GameData::EffectsDictSO> _playerEffectsDict {this, "playerEffectsDict"};
    Engine::Inject<const GameData::LocalizedTimeSO> _localizedTimeSO {this, "localizedTimeSO"};

private:
    struct Tile
    {
        QPointer<QQuickItem> Item;
        QPointer<UI::UIPlayerEffect> Row;
        QMetaObject::Connection Click;
    };

    [[nodiscard]] const GameData::PlayerEffectSO* Config(EffectType type) const;
    void OnEffectAdded(EffectType type, const std::shared_ptr<EffectData>& effect);
    void OnEffectRemoved(EffectType type, const std::shared_ptr<EffectData>& effect);
    void OnTimeElapsed(int minutes);
    void OnHealthChanged(float value);

    std::map<std::shared_ptr<EffectData>, Tile> _uiEffects;
    QPointer<QObject> _panelAnimator;
    QPointer<UI::UIPlayer> _uiPlayer;
    QPointer<QQuickItem> _effectsList;
    QPointer<Engine::ObjectPool> _playerEffectPrefab;
    QPointer<QObject> _infoAnimator;
    QPointer<QQuickItem> _nameTmp;
    QPointer<QQuickItem> _levelTmp;
    QPointer<QQuickItem> _descriptionTmp;
    QPointer<QQuickItem> _effectImage;
    QList<QQuickItem*> _effectLevelImgs;
    QList<QColor> _effectLevelColors;
    QPointer<UI::UIAttributesStatuses> _uiStatuses;
    QString _effectLevelLocalized;
    QPointer<ShowMessageTrigger> _messageTrigger;
};

} // namespace tamzo::Gameplay
