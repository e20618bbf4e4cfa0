#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "game/model/config/ContentLibrary.h"
#include "game/model/config/ScrollPanelSO.h"
#include "game/ui/widgets/ScrollPanelController.h"

#include <QPointer>
#include <QString>

#include <memory>

namespace tamzo::Engine {
class ObjectPool;
}

namespace tamzo::Gameplay {

/// What crafting, the diary and the shops have in common: they fill the shared list panel with rows
/// from a pool and may sort them. A screen names its header asset (`scrollPanelConfigSO`, a file of the
/// content's scroll panels) and implements the sorts.
class ScrollPanelBase : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ScrollPanelBase is a base class")
    Q_MOC_INCLUDE("engine/scene/ObjectPool.h")
    Q_PROPERTY(tamzo::Gameplay::ScrollPanelController::ScrollPanelType type MEMBER _type REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::ScrollPanelController* controller MEMBER _controller REQUIRED)
    Q_PROPERTY(tamzo::Engine::ObjectPool* pool MEMBER _pool REQUIRED)
    /// The name of the header asset ("Craft", "Pharmacy", ...).
    Q_PROPERTY(QString scrollPanelConfigSO MEMBER _scrollPanelConfigName REQUIRED)

public:
    using ScrollPanelType = ScrollPanelController::ScrollPanelType;

    explicit ScrollPanelBase(QObject* parent = nullptr);
    ~ScrollPanelBase() override;

    /// Opens the shared panel for this screen; with a sort switch, the default sort first.
    Q_INVOKABLE virtual void Open();

    virtual void SetSortDefault() = 0;
    virtual void SetSort(int sort) = 0;
    virtual void SwitchSort() = 0;

    Engine::Inject<GameData::ContentLibrary> _content {this, "content"};

protected:
    void Start() override;
    /// The header asset, or null (reported) when the content has none of that name.
    [[nodiscard]] const GameData::ScrollPanelSO* Config() const;
    /// Names another header asset: a shop shows the shop it is.
    void SetConfigName(const QString& name) { _scrollPanelConfigName = name; }

    ScrollPanelType _type = ScrollPanelType::Craft;
    QPointer<ScrollPanelController> _controller;
    QPointer<Engine::ObjectPool> _pool;

private:
    QString _scrollPanelConfigName;
};

} // namespace tamzo::Gameplay
