#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Lifetime.h"
#include "framework/ui/SwiperElement.h"

#include <QPointer>

#include <vector>

namespace tamzo::UI {

/// Switches between two pages with paired transitions: element 0 is the page on screen, element 1 the
/// one coming in, shown only while it moves.
class Swiper
{
public:
    Swiper(const std::vector<SwiperElement*>& elements, Engine::Callback<> onSwipe,
        Engine::Callback<> onSwipeEnd);
    Swiper(const Swiper&) = delete;
    Swiper& operator=(const Swiper&) = delete;

    void Swipe(bool right);

    [[nodiscard]] const Engine::Callback<>& OnSwipe() const { return _onSwipe; }
    [[nodiscard]] const Engine::Callback<>& OnSwipeEnd() const { return _onSwipeEnd; }

private:
    void OnSwipeTransitionEnd();
    [[nodiscard]] SwiperElement* Element(std::size_t index) const;

    Engine::Callback<> _onSwipe;
    Engine::Callback<> _onSwipeEnd;
    std::vector<QPointer<SwiperElement>> _swiperElements;
    Engine::Lifetime _lifetime;
};

} // namespace tamzo::UI
