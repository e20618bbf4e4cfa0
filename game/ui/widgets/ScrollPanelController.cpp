#include "game/ui/widgets/ScrollPanelController.h"

#include "engine/core/FrameLoop.h"
#include "framework/addons/Extensions.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/ui/ImageGradient.h"
#include "game/ui/services/PanelAnimator.h"
#include "game/ui/widgets/Labels.h"
#include "game/ui/widgets/SceneDictionary.h"

#include <QMetaObject>

namespace tamzo::Gameplay {

ScrollPanelController::ScrollPanelController(QObject* parent)
    : Behaviour(parent)
{ }

ScrollPanelController::~ScrollPanelController() = default;

void ScrollPanelController::SetZones(const QVariantMap& zones)
{
    _authoredZones = zones;
    _zones = UI::ReadSceneDictionary<ScrollPanelType, QQuickItem>(zones, this, "zones");
}

void ScrollPanelController::Open(ScrollPanelType type, const GameData::ScrollPanelSO& config)
{
    for (const auto& [zone, item] : _zones) {
        if (item)
            item->setVisible(zone == type);
    }
    if (_sortElement)
        _sortElement->setVisible(config.HasSortElement);
    if (TextTmp)
        TextTmp->setVisible(config.HasTextElement);
    _panelAnimator->Open();
    UI::SetText(_titleTmp, Localization::LocalizationManager::GetString(config.Name.ToText()));
    if (_titleGradient) {
        const auto color = UI::ToEngineColor(config.Color);
        _titleGradient->UpdateColors(Addons::Extensions::ToQColor(color),
            Addons::Extensions::ToQColor(Addons::Extensions::MakeBrighter(color, TITLE_BRIGHTER)));
    }
    RefreshLayout();
    // A screen that opens over itself (a shop switching its stock) keeps the one pause it holds.
    if (!_isOpen) {
        _timeHandler->Add(0.0F);
        _isOpen = true;
        emit openChanged();
    }
}

void ScrollPanelController::SwitchSort()
{
    OnSortAction();
    RefreshLayout();
}

void ScrollPanelController::Close()
{
    if (OnCloseOverrideAction) {
        OnCloseOverrideAction();
        return;
    }
    if (!_isOpen)
        return;
    OnCloseAction();
    _panelAnimator->Close();
    _timeHandler->Pop(objectName().toStdString());
    OnSortAction.Reset();
    _isOpen = false;
    emit openChanged();
}

void ScrollPanelController::RefreshLayout()
{
    // At the end of the frame the rows are all in: the list is laid out once, at its full length.
    _refresh = Engine::FrameLoop::Current().EndOfFrame([this] {
        if (_contentFitter && _contentFitter->metaObject()->indexOfMethod("forceLayout()") >= 0)
            QMetaObject::invokeMethod(_contentFitter, "forceLayout");
    });
}

} // namespace tamzo::Gameplay
