#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "game/model/save/SlotSave.h"
#include "game/ui/widgets/UILineDrawer.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQuickItem>

namespace tamzo::UI {

/// The level ring: the label shows the level and the ring the experience toward the next one.
class UILevel : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    Q_PROPERTY(tamzo::UI::UILineDrawer* lineDrawer MEMBER _lineDrawer REQUIRED)
    Q_PROPERTY(QQuickItem* levelTmp MEMBER _levelTmp REQUIRED)
    Q_PROPERTY(QList<QColor> fillColorArray MEMBER _fillColorArray REQUIRED)
    /// The message shown on reaching the last level that grants a skill point (its `Trigger` runs).
    Q_PROPERTY(QObject* maxLevelInfo MEMBER _maxLevelInfo)
    Q_PROPERTY(QString MaxLevel READ MaxLevel CONSTANT)

public:
    explicit UILevel(QObject* parent = nullptr);

    void Initialize() override;
    [[nodiscard]] static QString MaxLevel();

signals:
    /// A level after the first was reached: the scene plays its level-up animations.
    void levelUpEvent();

private:
    void UpdateRing();
    void OnLevel(int level);

    Engine::Inject<Save::SlotSave> _save {this, "save"};
    QPointer<UILineDrawer> _lineDrawer;
    QPointer<QQuickItem> _levelTmp;
    QList<QColor> _fillColorArray;
    QPointer<QObject> _maxLevelInfo;
};

} // namespace tamzo::UI
