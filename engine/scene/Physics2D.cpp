/*
 * Keeps the registered colliders and turns their overlaps into triggerEnter and triggerExit
 * signals. Each step builds the full set of overlapping pairs and compares it with the set stored
 * before, and only the differences are signalled. Add and Remove change the collider list and then
 * let UpdateTicking decide whether the step subscription is needed.
 */
#include "engine/scene/Physics2D.h"

#include "engine/scene/Collider2D.h"

#include <algorithm>

namespace tamzo::Engine {

Physics2D& Physics2D::Shared()
{
    static Physics2D physics;
    return physics;
}

void Physics2D::Add(Collider2D* collider)
{
    if (std::find(_colliders.begin(), _colliders.end(), collider) == _colliders.end())
        _colliders.emplace_back(collider);
    // Runs for a known collider too, so adding it again after its trigger flag changed starts or
    // stops the ticking.
    UpdateTicking();
}

void Physics2D::Remove(Collider2D* collider, bool tellExits)
{
    std::erase_if(_colliders, [collider](const auto& c) { return c.isNull() || c == collider; });
    // Ended contacts are gathered here and signalled once both lists are settled, since a listener
    // may call back into this object.
    std::vector<Contact> ended;
    std::erase_if(_contacts, [&](const Contact& contact) {
        if (contact.trigger != collider && contact.other != collider && contact.trigger && contact.other)
            return false;
        ended.push_back(contact);
        return true;
    });
    if (tellExits) {
        for (const auto& contact : ended) {
            if (contact.trigger && contact.other && contact.trigger != collider)
                emit contact.trigger->triggerExit(contact.other);
        }
    }
    UpdateTicking();
}

std::size_t Physics2D::ActiveCount() const
{
    return static_cast<std::size_t>(
        std::count_if(_colliders.begin(), _colliders.end(), [](const auto& c) { return !c.isNull(); }));
}

void Physics2D::UpdateTicking()
{
    const bool anyTrigger = std::any_of(
        _colliders.begin(), _colliders.end(), [](const auto& c) { return c && c->IsTrigger(); });
    FrameLoop* loop = &FrameLoop::Current();
    if (!anyTrigger) {
        _tick.Dispose();
        _loop = nullptr;
        return;
    }
    // A running subscription is kept only if it belongs to the current frame loop; after a change
    // of loop a new one is taken.
    if (_tick.IsActive() && _loop == loop)
        return;
    _loop = loop;
    _tick = loop->OnFixedUpdate([this] { Step(); });
}

void Physics2D::Step()
{
    // A listener may move, hide or destroy colliders: work on copies and re-check what is still there.
    const auto colliders = _colliders;
    std::vector<Contact> now;
    for (const auto& trigger : colliders) {
        if (!trigger || !trigger->IsTrigger())
            continue;
        // Pairs are ordered: two triggers that overlap each other give two contacts, so each can
        // hear of the other.
        for (const auto& other : colliders) {
            if (!other || other == trigger)
                continue;
            if (trigger->Overlaps(*other))
                now.push_back({trigger, other});
        }
    }
    const auto same
        = [](const Contact& a, const Contact& b) { return a.trigger == b.trigger && a.other == b.other; };
    const auto previous = _contacts;
    // Stored before signalling, so a listener that removes a collider edits the new set. If a
    // trigger touched A before and touches B now, it hears A leave, then B enter; a pair in both
    // sets is silent.
    _contacts = now;
    for (const auto& contact : previous) {
        if (std::none_of(now.begin(), now.end(), [&](const Contact& c) { return same(c, contact); })
            && contact.trigger && contact.other)
            emit contact.trigger->triggerExit(contact.other);
    }
    for (const auto& contact : now) {
        if (std::none_of(previous.begin(), previous.end(), [&](const Contact& c) { return same(c, contact); })
            && contact.trigger && contact.other)
            emit contact.trigger->triggerEnter(contact.other);
    }
}

} // namespace tamzo::Engine
