#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "engine/scene/Label.h"
#include "engine/scene/ObjectPool.h"
#include "game/model/config/ContentLibrary.h"
#include "game/model/config/ScrollPanelSO.h"
#include "game/ui/widgets/ScrollPanelController.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamzo::Gameplay {

/// A screen that shows its rows in the shared list panel: crafting, the diary and the shops. Its rows come
/// from its pool into its zone of the panel.
class ScrollPanelBase : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ScrollPanelBase is a base class")
    Q_PROPERTY(tamzo::Gameplay::ScrollPanelController::ScrollPanelType type MEMBER _type REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::ScrollPanelController* controller MEMBER _controller REQUIRED)
    Q_PROPERTY(tamzo::Engine::ObjectPool* pool MEMBER _pool REQUIRED)
    /// The name of the screen's panel header in the content (a `ScrollPanelSO`), where it has one.
    Q_PROPERTY(QString scrollPanelConfig MEMBER _scrollPanelConfigName)

public:
    using ScrollPanelType = ScrollPanelController::ScrollPanelType;

    explicit ScrollPanelBase(QObject* parent = nullptr);
    ~ScrollPanelBase() override;

    /// Opens the shared panel on this screen; with a sort switch, the first sort shows and the switch
    /// turns this screen's sorts.
    Q_INVOKABLE void Open();
    virtual void SetSortDefault() = 0;
    virtual void SetSort(int sort) = 0;
    virtual void SwitchSort() = 0;

    Engine::Inject<const GameData::ContentLibrary> _content {this, "content"};

protected:
    void Start() override;
    /// What the screen does each time it opens, before it shows.
    virtual void OnOpen() { }
    [[nodiscard]] QQuickItem* Zone() const { return _controller ? _controller->Zone(_type) : nullptr; }
    [[nodiscard]] Engine::Label* SortLabel() const
    {
        return _controller ? _controller->SortTmp.data() : nullptr;
    }
    [[nodiscard]] Engine::Label* TextLabel() const
    {
        return _controller ? _controller->TextTmp.data() : nullptr;
    }

    ScrollPanelType _type = ScrollPanelType::Craft;
    QPointer<ScrollPanelController> _controller;
    QPointer<Engine::ObjectPool> _pool;
    std::shared_ptr<const GameData::ScrollPanelSO> _scrollPanelConfigSO;

private:
    QString _scrollPanelConfigName;
};

} // namespace tamzo::Gameplay
