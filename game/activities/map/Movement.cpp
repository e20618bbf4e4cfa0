/*
 * Plays the walk on the travel panel and works out how long it lasts. Play shortens the requested
 * time through WalkDuration, starts both lines and the step sound together, adds an entry to the
 * time handler, then waits the shortened time before undoing the entry and closing the panel.
 */
#include "game/activities/map/Movement.h"

#include <algorithm>
#include <string>

namespace tamzo::Gameplay {

namespace {
constexpr auto EndFill = UI::UILineDrawer::FillType::EndFill;
} // namespace

Movement::Movement(QObject* parent)
    : Behaviour(parent)
{ }

float Movement::WalkDuration(float duration) const
{
    const auto& accessories = _save->Player->Inventory->Accessories.Items();
    const float bonus = _itemsDictSO->GetModificatorValue(
        accessories, GameData::ItemSO::ModificatorType::MoveSpeedIncreased);
    return std::max(0.0F, duration - bonus * duration);
}

Engine::Task<void> Movement::Play(float duration, float fromFill, float toFill)
{
    // The component can be destroyed during the wait below, so this pointer must be checked before
    // a member is used again.
    QPointer<Movement> self(this);
    if (_panel)
        _panel->Open();
    duration = WalkDuration(duration);
    const auto lineColors = UI::ToColors(_animatedLineColors);
    const auto attributeColors = UI::ToColors(_attributesColors);
    if (_animatedLine) {
        // Each line is first put at its starting fill with zero duration, so the second call
        // animates from there and not from where the last walk ended.
        _animatedLine->SetFill(0.0F, EndFill, lineColors, 0.0F);
        _animatedLine->SetFill(1.0F, EndFill, lineColors, duration);
    }
    if (_attributeLine) {
        _attributeLine->SetFill(fromFill, EndFill, attributeColors, 0.0F);
        _attributeLine->SetFill(toFill, EndFill, attributeColors, duration);
    }
    if (_walkSound)
        _walkSound->Play();
    _timeHandler->Add(0.0F);

    co_await Engine::Delay(duration);

    // The scene may have gone while the character walked; then there is nothing left to close.
    if (!self)
        co_return;
    _timeHandler->Pop(objectName().toStdString());
    if (_panel)
        _panel->Close();
}

} // namespace tamzo::Gameplay
