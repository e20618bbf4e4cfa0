#pragma once

#include "engine/core/Lifetime.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "game/model/config/ReputationSO.h"
#include "game/model/config/ReputationsDictSO.h"
#include "game/model/config/SeasonsDictSO.h"
#include "game/model/save/SlotSave.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QVariantMap>

#include <tsl/ordered_map.h>

namespace tamzo::UI {

/// The statistics card: portrait, name and back-story, the day, the season, today's weather and the
/// three reputations, all following the game live and rewritten when the language changes.
class UIStatistics : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    /// Reputation name to its label.
    Q_PROPERTY(QVariantMap uiReputations READ UiReputations WRITE SetUiReputations REQUIRED)
    Q_PROPERTY(QQuickItem* characterPicture MEMBER _characterPicture REQUIRED)
    Q_PROPERTY(QQuickItem* nameTmp MEMBER _nameTmp REQUIRED)
    Q_PROPERTY(QQuickItem* dayNumberTmp MEMBER _dayNumberTmp REQUIRED)
    Q_PROPERTY(QString dayString MEMBER _dayString REQUIRED)
    /// Portraits by save slot.
    Q_PROPERTY(QList<QUrl> characterPhotos MEMBER _characterPhotos REQUIRED)
    Q_PROPERTY(QQuickItem* weatherImage MEMBER _weatherImage REQUIRED)
    Q_PROPERTY(QQuickItem* seasonTmp MEMBER _seasonTmp REQUIRED)
    Q_PROPERTY(QQuickItem* destinyTmp MEMBER _destinyTmp REQUIRED)
    Q_PROPERTY(QColor grayColor MEMBER _grayColor REQUIRED)

public:
    using ReputationType = GameData::ReputationSO::ReputationType;

    explicit UIStatistics(QObject* parent = nullptr);

    void Initialize() override;

    /// The name as the card writes it: the second word onward on its own line in grey. The name is the
    /// player's own text, so none of it is read as markup.
    [[nodiscard]] static QString NameText(const std::string& name, const QColor& gray);

    [[nodiscard]] QVariantMap UiReputations() const { return _authored; }
    void SetUiReputations(const QVariantMap& map);

private:
    void SetReputation(ReputationType type, int value);
    void SetSeason();
    void SetDay();
    void RefreshWeather();
    void OnLocaleChanged();

    Engine::Inject<Save::SlotSave> _save {this, "save"};
    Engine::Inject<GameData::SeasonsDictSO> _seasonsDict {this, "seasonsDict"};
    Engine::Inject<GameData::ReputationsDictSO> _reputationsDict {this, "reputationsDict"};
    QVariantMap _authored;
    tsl::ordered_map<ReputationType, QPointer<QQuickItem>> _uiReputations;
    QPointer<QQuickItem> _characterPicture;
    QPointer<QQuickItem> _nameTmp;
    QPointer<QQuickItem> _dayNumberTmp;
    QString _dayString;
    QList<QUrl> _characterPhotos;
    QPointer<QQuickItem> _weatherImage;
    QPointer<QQuickItem> _seasonTmp;
    QPointer<QQuickItem> _destinyTmp;
    QColor _grayColor;
    Engine::Subscription _localeChanged;
};

} // namespace tamzo::UI
