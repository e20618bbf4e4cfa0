#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/ui/ButtonEventTrigger.h"
#include "game/model/character/EffectsData.h"
#include "game/model/config/PlayerEffectSO.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>

namespace tamzo::UI {

/// A row of the effects panel: an active effect's picture and name, with its level and the time it has
/// left, or that it lasts for good.
class UIPlayerEffect : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// "Table/key" of the days, hours and minutes words.
    Q_PROPERTY(QStringList localizedTimeSO MEMBER _localizedTimeSO REQUIRED)
    Q_PROPERTY(QString endlessEffect MEMBER _endlessEffect REQUIRED)
    Q_PROPERTY(QString effectLevel MEMBER _effectLevel REQUIRED)
    Q_PROPERTY(QString hourTime MEMBER _hourTime)
    Q_PROPERTY(QQuickItem* nameTmp MEMBER _nameTmp REQUIRED)
    Q_PROPERTY(QQuickItem* miniInfoTmp MEMBER _miniInfoTmp REQUIRED)
    Q_PROPERTY(QQuickItem* effectImage MEMBER _effectImage REQUIRED)
    /// A graphic with a `startColor` and an `endColor`.
    Q_PROPERTY(QQuickItem* gradient MEMBER _gradient REQUIRED)
    Q_PROPERTY(tamzo::UI::ButtonEventTrigger* eventTrigger MEMBER EventTrigger REQUIRED)

public:
    using EffectData = Gameplay::EffectsData::EffectData;

    explicit UIPlayerEffect(QObject* parent = nullptr);

    void SetInfo(const GameData::PlayerEffectSO& effectSO, const EffectData& effect);
    /// A timed effect shows its level and the time left; one that does not run out (no time left to
    /// count, 0 or less) shows the endless text, never a pooled row's previous one.
    void UpdateDuration(const EffectData& effect);

    QPointer<ButtonEventTrigger> EventTrigger;

private:
    QStringList _localizedTimeSO;
    QString _endlessEffect;
    QString _effectLevel;
    QString _hourTime;
    QPointer<QQuickItem> _nameTmp;
    QPointer<QQuickItem> _miniInfoTmp;
    QPointer<QQuickItem> _effectImage;
    QPointer<QQuickItem> _gradient;
};

} // namespace tamzo::UI
