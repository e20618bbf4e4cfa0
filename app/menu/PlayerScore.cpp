/*
 * Fills one leaderboard row and colours it by the player's place.
 */
#include "app/menu/PlayerScore.h"

#include "framework/addons/Extensions.h"
#include "game/model/config/RichTextCodes.h"
#include "game/ui/widgets/Labels.h"

#include <QBuffer>

namespace tamzo::UI {

QColor PlayerScore::ColorOfPlace(const GameData::PlayerScoreSO& config, int place)
{
    // Places count from 1 and the colours from 0, so place 2 reads entry 1. If only two colours
    // are configured, place 3 fails the size test, fits no later range and gets the standard
    // colour, as do 0 and negative places.
    if (place >= 1 && place <= 3 && static_cast<std::size_t>(place) <= config.Top3Colors.size())
        return Addons::Extensions::ToQColor(config.Top3Colors[static_cast<std::size_t>(place - 1)]);
    if (place >= 4 && place <= 10)
        return Addons::Extensions::ToQColor(config.TopTenColors);
    if (place >= 11 && place <= 100)
        return Addons::Extensions::ToQColor(config.TopHundredColors);
    return Addons::Extensions::ToQColor(config.StandartColor);
}

void PlayerScore::FillData(const GameServices::IGameServices::User& user, const QUrl& portrait)
{
    if (auto* row = qobject_cast<QQuickItem*>(parent()))
        row->setVisible(true);
    SetText(_playerNameTmp, user.Username);
    if (user.UserImage.isNull()) {
        SetSprite(_playerPortrait, portrait);
    } else {
        // The sprite is set by URL and this picture exists only in memory, so it is packed as PNG
        // into a data URL.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        user.UserImage.save(&buffer, "PNG");
        SetSprite(_playerPortrait,
            QUrl(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64())));
    }
    SetText(_playerPlaceTmp, QString::number(user.Place));
    SetText(_playerScoreTmp, std::string(Static::RichTextCodes::SpriteStar) + " " + user.Score);
    const QColor color = ColorOfPlace(*_config, user.Place);
    // Set by property name, since QQuickItem itself has no colour.
    if (_outline)
        _outline->setProperty("color", color);
    if (_placeBackground)
        _placeBackground->setProperty("color", color);
}

} // namespace tamzo::UI
