#pragma once

#include <QtCore/QObject>

namespace tamzo::GameData {

/// A full-time job.
class FullJobSO
{
    Q_GADGET

public:
    enum class FullJobType
    {
        Janitor = 0,
        Loader,
        Cashier,
        Security,
        Postman,
        Chef,
        Merchandiser,
        SystemAdministrator,
        Manager,
        Accountant,
    };
    Q_ENUM(FullJobType)

    enum class DifficultyType
    {
        Easy = 0,
        Normal,
        Hard,
    };
    Q_ENUM(DifficultyType)
};

} // namespace tamzo::GameData
