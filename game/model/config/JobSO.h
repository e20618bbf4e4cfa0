#pragma once

#include <QtCore/QObject>

namespace tamzo::GameData {

/// A part-time job.
class JobSO
{
    Q_GADGET

public:
    enum class JobType
    {
        Flyer = 0,
        CanteenJanitor,
        ShopDelivery,
        SimulateWork,
        BusConductor,
        StreetVendor,
        SalesConsultant,
        CorporateEventsHost,
        ClubSecurityGuard,
        SausageTaster,
    };
    Q_ENUM(JobType)
};

} // namespace tamzo::GameData
