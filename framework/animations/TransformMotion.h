#pragma once

#include "engine/scene/RectTransform.h"

#include <QPointer>
#include <QQuickItem>
#include <QVector3D>

#include <functional>

namespace tamzo::Animations {

/// What the transform patterns move: an item's local position, its rotation or its scale, each read
/// and written as a 3D vector in the rules' geometry.
class TransformMotion
{
public:
    /// The operations' numbers: move 0, rotate 1, scale 2.
    static constexpr int Move = 0;
    static constexpr int Rotate = 1;
    static constexpr int Scale = 2;

    static bool IsKnown(int operation) { return operation >= Move && operation <= Scale; }

    static QVector3D Read(int operation, const Engine::RectTransform& transform)
    {
        switch (operation) {
        case Move: {
            const QPointF p = transform.LocalPosition();
            return {static_cast<float>(p.x()), static_cast<float>(p.y()), 0.0F};
        }
        case Rotate:
            return {0.0F, 0.0F, static_cast<float>(transform.LocalRotation())};
        case Scale:
            return transform.LocalScale();
        default:
            return {};
        }
    }

    static void Write(int operation, Engine::RectTransform& transform, QVector3D value)
    {
        switch (operation) {
        case Move:
            transform.SetLocalPosition({value.x(), value.y()});
            break;
        case Rotate:
            transform.SetLocalRotation(value.z());
            break;
        case Scale:
            transform.SetLocalScale(value);
            break;
        default:
            break;
        }
    }

    /// What a tween applies to take `target`'s `operation` from `from` to `goal`; nothing once it is gone.
    static std::function<void(float)> Towards(
        QPointer<QQuickItem> target, int operation, QVector3D from, QVector3D goal)
    {
        return [target = std::move(target), operation, from, goal](float t) {
            if (!target)
                return;
            Engine::RectTransform moved(target);
            Write(operation, moved, from + (goal - from) * t);
        };
    }
};

} // namespace tamzo::Animations
