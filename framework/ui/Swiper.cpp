/*
 * Plays the left or right transitions of the first two elements together and reports the start and
 * the end through the two callbacks. Element 1 starts hidden, is shown by Swipe before its
 * transition plays and is hidden again when a transition ends.
 */
#include "framework/ui/Swiper.h"

namespace tamzo::UI {

Swiper::Swiper(
    const std::vector<SwiperElement*>& elements, Engine::Callback<> onSwipe, Engine::Callback<> onSwipeEnd)
    : _onSwipe(std::move(onSwipe))
    , _onSwipeEnd(std::move(onSwipeEnd))
{
    for (auto* element : elements)
        _swiperElements.emplace_back(element);
    for (const auto& element : _swiperElements) {
        if (!element)
            continue;
        for (auto* transition : {element->TransitionRight.data(), element->TransitionLeft.data()}) {
            // Bound to `_lifetime`, because the callback captures `this`.
            if (transition != nullptr)
                transition->Settings()->OnAnimationEnd.Subscribe(
                    _lifetime, [this] { OnSwipeTransitionEnd(); });
        }
    }
    if (auto* incoming = Element(1))
        incoming->SetActive(false);
}

SwiperElement* Swiper::Element(std::size_t index) const
{
    // An index past the list and an element already destroyed both come back as nullptr, so
    // callers have one test to make.
    return index < _swiperElements.size() ? _swiperElements[index].data() : nullptr;
}

void Swiper::Swipe(bool right)
{
    _onSwipe();
    if (auto* incoming = Element(1))
        incoming->SetActive(true);
    for (std::size_t i = 0; i < 2; ++i) {
        auto* element = Element(i);
        if (element == nullptr)
            continue;
        if (right && element->TransitionRight)
            element->TransitionRight->Play();
        else if (!right && element->TransitionLeft)
            element->TransitionLeft->PlayFrom(1);
    }
}

void Swiper::OnSwipeTransitionEnd()
{
    _onSwipeEnd();
    if (auto* incoming = Element(1))
        incoming->SetActive(false);
}

} // namespace tamzo::UI
