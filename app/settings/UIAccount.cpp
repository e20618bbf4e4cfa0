/*
 * Fills the account card with a picture and a status line, whose caption and arguments are set as
 * properties on the QML item. The signed-out look is built from the same two setters, given a null
 * picture and the default name.
 */
#include "app/settings/UIAccount.h"

#include "framework/localization/LocalizationManager.h"
#include "game/ui/widgets/Labels.h"

#include <QBuffer>
#include <QVariantMap>

namespace tamzo::UI {

void UIAccount::Start()
{
    _localeChanged = Localization::LocalizationManager::SubscribeOnLocaleChanged(
        [this](Localization::LocalizationManager::Locales) {
            if (_anonymous)
                SetAccountInfo(Localized(_accountUsernameDefault), false);
        });
}

void UIAccount::SetAccountInfo(const std::string& username, bool status)
{
    _anonymous = false;
    if (!_enterStatusEvent)
        return;
    // The name is an argument of the text, never part of its markup.
    _enterStatusEvent->setProperty(
        "arguments", QVariantMap {{QStringLiteral("Username"), QString::fromStdString(username)}});
    _enterStatusEvent->setProperty("caption", status ? _accountStatusTrue : _accountStatusFalse);
}

void UIAccount::UpdateAccountSprite(const QImage& picture)
{
    if (picture.isNull()) {
        SetSprite(_accountImage, _accountSpriteDefault);
        return;
    }
    // The image item takes a URL, so the picture is encoded as PNG in memory and embedded whole in
    // a data URL, without a temporary file.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    SetSprite(_accountImage,
        QUrl(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64())));
}

void UIAccount::SetAccountInfoAnonymous()
{
    UpdateAccountSprite({});
    SetAccountInfo(Localized(_accountUsernameDefault), false);
    // Set last, because SetAccountInfo clears the flag.
    _anonymous = true;
}

} // namespace tamzo::UI
