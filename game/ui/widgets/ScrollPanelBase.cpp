#include "game/ui/widgets/ScrollPanelBase.h"

#include "engine/core/Log.h"
#include "engine/scene/ObjectPool.h"

namespace tamzo::Gameplay {

ScrollPanelBase::ScrollPanelBase(QObject* parent)
    : Behaviour(parent)
{ }

ScrollPanelBase::~ScrollPanelBase() = default;

void ScrollPanelBase::Start()
{
    if (_pool)
        _pool->Preload();
}

const GameData::ScrollPanelSO* ScrollPanelBase::Config() const
{
    const auto config
        = _content ? _content->Find<GameData::ScrollPanelSO>(_scrollPanelConfigName.toStdString()) : nullptr;
    if (config == nullptr)
        Engine::Log::Error("ScrollPanelBase: no scroll panel named '" + _scrollPanelConfigName.toStdString()
            + "' in the content");
    return config.get();
}

void ScrollPanelBase::Open()
{
    const auto* config = Config();
    if (config == nullptr || !_controller)
        return;
    _controller->Open(_type, *config);
    if (config->HasSortElement) {
        SetSortDefault();
        _controller->OnSortAction = Engine::Callback<>(this, [this] { SwitchSort(); });
    }
}

} // namespace tamzo::Gameplay
