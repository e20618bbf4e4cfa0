/*
 * Looks up the screen's panel header once at start and hands it to the shared controller, with the
 * screen's type, at each opening. Start has to run first, since Open does nothing but log an error
 * while no header is held.
 */
#include "game/ui/widgets/ScrollPanelBase.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneLog.h"

namespace tamzo::Gameplay {

ScrollPanelBase::ScrollPanelBase(QObject* parent)
    : Behaviour(parent)
{ }

ScrollPanelBase::~ScrollPanelBase() = default;

void ScrollPanelBase::Start()
{
    if (!_scrollPanelConfigName.isEmpty()) {
        _scrollPanelConfigSO = _content->Find<GameData::ScrollPanelSO>(_scrollPanelConfigName.toStdString());
        if (_scrollPanelConfigSO == nullptr)
            Engine::SceneLog::Fault(this,
                Engine::SceneLog::Describe(this)
                    + QStringLiteral(": the content has no panel header '%1'").arg(_scrollPanelConfigName));
    }
    // The rows' pool fills ahead the first time the panel opens, not with the scene.
}

void ScrollPanelBase::Open()
{
    if (_scrollPanelConfigSO == nullptr) {
        Engine::Log::Error(
            "ScrollPanelBase: " + objectName().toStdString() + " has no panel header to open with");
        return;
    }
    OnOpen();
    _controller->Open(_type, *_scrollPanelConfigSO);
    if (_scrollPanelConfigSO->HasSortElement) {
        SetSortDefault();
        // The controller holds one sort callback and resets it when it closes, so each opening
        // with a sort element installs it again.
        _controller->OnSortAction = Engine::Callback<>(this, [this] { SwitchSort(); });
    }
}

} // namespace tamzo::Gameplay
