#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Collider2D.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Drenmoor::Gameplay {

/// Raises `triggeredEvent` for a collider of the chosen layers (and, when asked, the required tag) that
/// the trigger area of its item catches; then it may remove itself or its whole object.
///
/// The area is the trigger collider on the same item, or the one named by `collider`.
class AreaTriggerDoBase : public tamzo::Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AreaTriggerDoBase is the base of the enter and exit areas")
    Q_PROPERTY(tamzo::Engine::Collider2D* collider READ Collider WRITE SetCollider)
    Q_PROPERTY(Drenmoor::Gameplay::AreaTriggerDoBase::DestroyType destroyOnTrigger MEMBER _destroyOnTrigger)
    /// Bit n set: colliders of layer n count.
    Q_PROPERTY(int layerMask MEMBER _layerMask REQUIRED)
    Q_PROPERTY(bool checkTag MEMBER _checkTag)
    Q_PROPERTY(QString requireTag MEMBER _requireTag)

public:
    enum class DestroyType
    {
        None = 0,
        Script = 1,
        Gameobject = 2,
    };
    Q_ENUM(DestroyType)

    using tamzo::Engine::Behaviour::Behaviour;

    /// Handles one caught collider.
    void Trigger(tamzo::Engine::Collider2D* collider);

    [[nodiscard]] tamzo::Engine::Collider2D* Collider() const { return _collider; }
    void SetCollider(tamzo::Engine::Collider2D* collider) { _collider = collider; }

signals:
    void triggeredEvent(tamzo::Engine::Collider2D* collider);

protected:
    void Start() override;
    /// Connects the area's enter or exit report to `Trigger`.
    virtual void Listen(tamzo::Engine::Collider2D& area) = 0;

private:
    [[nodiscard]] tamzo::Engine::Collider2D* FindArea() const;

    QPointer<tamzo::Engine::Collider2D> _collider;
    DestroyType _destroyOnTrigger = DestroyType::None;
    int _layerMask = 0;
    bool _checkTag = false;
    QString _requireTag;
    bool _done = false;
};

} // namespace Drenmoor::Gameplay
