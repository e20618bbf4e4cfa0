#pragma once

#include "engine/core/FrameLoop.h"
#include "engine/core/Lifetime.h"

#include <QPointer>

#include <vector>

namespace tamzo::Engine {

class Collider2D;

/// The 2D trigger world: every active collider, and which trigger overlaps which collider now.
/// It steps at the frame loop's fixed steps while any trigger is active.
class Physics2D
{
public:
    static Physics2D& Shared();

    void Add(Collider2D* collider);
    /// `collider` went inactive: the triggers it was inside of hear it leave; a trigger forgets its guests.
    void Remove(Collider2D* collider, bool tellExits);

    /// One check of every trigger against every other collider; the fixed step calls it.
    void Step();

    [[nodiscard]] std::size_t ActiveCount() const;

private:
    Physics2D() = default;
    void UpdateTicking();

    struct Contact
    {
        QPointer<Collider2D> trigger;
        QPointer<Collider2D> other;
    };
    std::vector<QPointer<Collider2D>> _colliders;
    std::vector<Contact> _contacts;
    FrameLoop* _loop = nullptr;
    Subscription _tick;
};

} // namespace tamzo::Engine
