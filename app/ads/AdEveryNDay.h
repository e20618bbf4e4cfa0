#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "framework/ads/AdManager.h"
#include "game/model/save/SlotSave.h"

namespace tamzo::Ads {

/// Asks for an interstitial every `daysWithoudAd` game days, and again on each following day until one
/// is shown. The count starts anew with every game scene.
class AdEveryNDay : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    QML_ELEMENT
    Q_PROPERTY(int daysWithoudAd MEMBER _daysWithoudAd REQUIRED)
    Q_PROPERTY(int daysPassed READ DaysPassed NOTIFY daysPassedChanged)

public:
    using Behaviour::Behaviour;

    Engine::Inject<Save::SlotSave> _save {this, "save"};
    Engine::Inject<AdManager> _adManager {this, "adManager"};

    void Initialize() override;
    void SetDaysWithoudAd(int days) { _daysWithoudAd = days; }
    [[nodiscard]] int DaysPassed() const { return _daysPassed; }

signals:
    void daysPassedChanged();

private:
    void OnNewDay();
    void SetDaysPassed(int days);

    int _daysPassed = 0;
    int _daysWithoudAd = 0;
};

} // namespace tamzo::Ads
