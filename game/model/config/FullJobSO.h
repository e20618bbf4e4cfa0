#pragma once

#include "game/model/config/JobSO.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// A full-time job: a part-time job with a contract of visits to make before a deadline.
class FullJobSO : public JobSO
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

    LocalizedText Info;
    /// Work visits required in a period.
    int Visits = 0;
    /// Days of the period.
    int Deadline = 0;

    [[nodiscard]] float Score() const override;
    /// How demanding the contract is: time, strain and visits against the days given.
    [[nodiscard]] float DifficultyScore() const;
    [[nodiscard]] DifficultyType Difficulty() const;

    template <typename V> void Fields(V& v)
    {
        JobSO::Fields(v);
        v("Info", Info);
        v("Visits", Visits);
        v("Deadline", Deadline);
    }
};

} // namespace tamzo::GameData
