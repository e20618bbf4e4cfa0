#pragma once

#include "engine/core/ReactiveCollection.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "framework/save/SaveManager.h"
#include "game/model/config/SeasonsDictSO.h"
#include "game/model/save/SlotSave.h"
#include "game/model/world/PanelsHandler.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace tamzo::Analytics {
class FirebaseAnalyticsSender;
}

namespace tamzo::Gameplay {

/// Marks the start of every day: saves the slot, reports the day, stops the clock and shows the day's
/// screen with the day number, the tier reached and today's weather, until the player closes it.
class NewDay : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    Q_MOC_INCLUDE("game/ui/analytics/FirebaseAnalyticsSender.h")
    Q_PROPERTY(QObject* newDayAnimator MEMBER _newDayAnimator REQUIRED)
    Q_PROPERTY(QQuickItem* dayCountTmp MEMBER _dayCountTmp REQUIRED)
    Q_PROPERTY(QQuickItem* prestigeImage MEMBER _prestigeImage REQUIRED)
    /// The tiers, searched in order: `[{ range: [0, 7], sprite: "ui/tier-street.svg", imageMaterial: "",
    /// imageColor: "#ffffff", textColor: "#ffffff" }]`; a tier covers the days from x up to y.
    Q_PROPERTY(QVariantList prestiges READ Prestiges WRITE SetPrestiges REQUIRED)
    Q_PROPERTY(QQuickItem* weatherImage MEMBER _weatherImage REQUIRED)
    Q_PROPERTY(tamzo::Analytics::FirebaseAnalyticsSender* analyticsSender READ AnalyticsSender WRITE
            SetAnalyticsSender REQUIRED)

public:
    /// One tier of the days reached, with its look.
    struct Prestige
    {
        float RangeX = 0.0F;
        float RangeY = 0.0F;
        QUrl Sprite;
        QVariant ImageMaterial;
        QColor ImageColor;
        QColor TextColor;
    };
    using WeatherType = GameData::WeatherSO::WeatherType;

    using Engine::Behaviour::Behaviour;

    void Initialize() override;
    /// Closes the screen and lets the clock run again.
    Q_INVOKABLE void Close();

    [[nodiscard]] QVariantList Prestiges() const { return _prestigesAuthored; }
    void SetPrestiges(const QVariantList& prestiges);
    [[nodiscard]] Analytics::FirebaseAnalyticsSender* AnalyticsSender() const;
    void SetAnalyticsSender(Analytics::FirebaseAnalyticsSender* sender);

    Engine::Inject<Save::SaveManager> _saveManager {this, "saveManager"};
    Engine::Inject<Save::SlotSave> _save {this, "save"};
    Engine::Inject<PanelsHandler> _timeHandler {this, "timeHandler"};
    Engine::Inject<const GameData::SeasonsDictSO> _seasonsDictSO {this, "seasonsDictSO"};

private:
    void UpdateNewDay(int day);
    /// Only changes that touch today's entry of the forecast change the picture.
    void OnWeathersChanged(std::size_t oldIndex, std::size_t newIndex);
    void ShowTodaysWeather();

    QPointer<QObject> _newDayAnimator;
    QPointer<QQuickItem> _dayCountTmp;
    QPointer<QQuickItem> _prestigeImage;
    std::vector<Prestige> _prestiges;
    QVariantList _prestigesAuthored;
    QPointer<QQuickItem> _weatherImage;
    QPointer<QObject> _analyticsSender;
};

} // namespace tamzo::Gameplay
