/*
 * Shows a text in a panel and closes it after a delay on the scaled clock.
 */
#include "game/ui/hud/UICharacterComment.h"

#include "engine/core/FrameLoop.h"
#include "game/ui/widgets/Labels.h"

namespace tamzo::UI {

UICharacterComment::UICharacterComment(QObject* parent)
    : Behaviour(parent)
{ }

void UICharacterComment::Show(const QString& text, float seconds)
{
    SetText(_contentTmp, text);
    if (_panelAnimator)
        _panelAnimator->Open();
    _token = Engine::FrameLoop::Current().After(seconds, Engine::Clock::Scaled, [this] { Close(); });
}

void UICharacterComment::Close()
{
    // Closing by hand also drops the pending wait, which would otherwise call Close() again later.
    _token.Dispose();
    if (_panelAnimator)
        _panelAnimator->Close();
}

} // namespace tamzo::UI
