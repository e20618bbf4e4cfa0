#pragma once

#include "engine/scene/Behaviour.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>

#include <string>

namespace tamzo::UI {

/// The account card of the settings: the account's picture, and a status line that names the account
/// when signed in.
class UIAccount : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* accountImage MEMBER _accountImage REQUIRED)
    Q_PROPERTY(QUrl accountSpriteDefault MEMBER _accountSpriteDefault REQUIRED)
    /// The status line: a label whose `caption` and `arguments` the card sets.
    Q_PROPERTY(QQuickItem* enterStatusEvent MEMBER _enterStatusEvent REQUIRED)
    Q_PROPERTY(QString accountUsernameDefault MEMBER _accountUsernameDefault REQUIRED)
    /// Both read the account's name as {Username}.
    Q_PROPERTY(QString accountStatusTrue MEMBER _accountStatusTrue REQUIRED)
    Q_PROPERTY(QString accountStatusFalse MEMBER _accountStatusFalse REQUIRED)

public:
    using Behaviour::Behaviour;

    void SetAccountInfo(const std::string& username, bool status);
    /// The account's picture, or the default one when there is none.
    void UpdateAccountSprite(const QImage& picture);
    void SetAccountInfoAnonymous();

protected:
    void Start() override;

private:
    QPointer<QQuickItem> _accountImage;
    QUrl _accountSpriteDefault;
    QPointer<QQuickItem> _enterStatusEvent;
    QString _accountUsernameDefault;
    QString _accountStatusTrue;
    QString _accountStatusFalse;
    /// Shown without an account: its default name is written in the language of now.
    bool _anonymous = false;
    Engine::Subscription _localeChanged;
};

} // namespace tamzo::UI
