#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tamzo::UI {

/// An offer of the business centre (`BuisnessCenter::ReputationInvest`): fraction reputation for money.
class ReputationInvest : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The price, from the phone account.
    Q_PROPERTY(int money MEMBER Money REQUIRED)
    /// The reputation it buys.
    Q_PROPERTY(int reputation MEMBER Reputation REQUIRED)

public:
    using QObject::QObject;

    int Money = 0;
    int Reputation = 0;
};

} // namespace tamzo::UI
