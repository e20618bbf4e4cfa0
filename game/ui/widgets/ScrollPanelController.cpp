/*
 * Switches one panel between the screens that share it: opening shows that screen's zone and
 * header, closing runs the callbacks and animates the panel away. The _open flag ties the two
 * together, so a pause is added only on the way from closed to open and popped only on the way
 * back.
 */
#include "game/ui/widgets/ScrollPanelController.h"

#include "engine/scene/Label.h"
#include "framework/addons/Extensions.h"
#include "game/ui/services/PanelAnimator.h"
#include "game/ui/widgets/Labels.h"
#include "game/ui/widgets/SceneDictionary.h"

#include <QMetaEnum>

namespace tamzo::Gameplay {

ScrollPanelController::ScrollPanelController(QObject* parent)
    : Behaviour(parent)
{ }

ScrollPanelController::~ScrollPanelController() = default;

void ScrollPanelController::SetZones(const QVariantMap& zones)
{
    _authoredZones = zones;
    // Lookups use this typed copy, which lacks the entries that failed to convert; the authored
    // map is kept for the property to read back.
    _zones = UI::ReadSceneDictionary<ScrollPanelType, QQuickItem>(zones, this, "zones");
}

QQuickItem* ScrollPanelController::Zone(ScrollPanelType type) const
{
    const auto found = _zones.find(type);
    // Null for a type without a zone and also for a zone item that has since been destroyed.
    return found == _zones.end() ? nullptr : found->second.data();
}

QString ScrollPanelController::OpenType() const
{
    if (!_open)
        return {};
    return QString::fromLatin1(QMetaEnum::fromType<ScrollPanelType>().valueToKey(static_cast<int>(_type)));
}

void ScrollPanelController::Open(ScrollPanelType type, const GameData::ScrollPanelSO& config)
{
    for (const auto& [zoneType, zone] : _zones) {
        if (zone)
            zone->setVisible(zoneType == type);
    }
    if (_sortElement)
        _sortElement->setVisible(config.HasSortElement);
    if (TextTmp)
        TextTmp->setVisible(config.HasTextElement);
    _panelAnimator->Open();
    if (_titleTmp)
        _titleTmp->SetCaption(QString::fromStdString(config.Name.ToText()));
    if (_titleGradient) {
        const Engine::Color color = config.Color;
        _titleGradient->setProperty("color", Addons::Extensions::ToQColor(color));
        _titleGradient->setProperty("brightColor",
            Addons::Extensions::ToQColor(Addons::Extensions::MakeBrighter(color, TITLE_BRIGHTER)));
    }
    const bool wasOpen = _open;
    _type = type;
    _open = true;
    emit openTypeChanged();
    // A screen opened over another keeps the one pause the panel holds.
    if (!wasOpen)
        _timeHandler->Add(0.0F);
}

void ScrollPanelController::SwitchSort()
{
    OnSortAction();
}

void ScrollPanelController::Close()
{
    // An override ends the call here, so _open, the pause and the sort callback stay as they are.
    if (OnCloseOverrideAction) {
        OnCloseOverrideAction();
        return;
    }
    // Runs ahead of the _open test, so it is called for a panel already closed too, and still sees
    // IsOpen() true on an open one.
    OnCloseAction();
    if (!_open)
        return;
    _panelAnimator->Close();
    _open = false;
    emit openTypeChanged();
    _timeHandler->Pop(objectName().toStdString());
    OnSortAction.Reset();
}

} // namespace tamzo::Gameplay
