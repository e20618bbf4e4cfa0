#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2Int.h"
#include "game/model/config/AttributeKeys.h"
#include "game/model/config/Dictionary.h"
#include "game/model/config/LocalizedText.h"
#include "game/model/config/StudySO.h"

#include <QtCore/QObject>

#include <vector>

namespace tamzo::GameData {

/// A part-time job: what a shift takes and gives, and the levels of its pay.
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

    /// Job experience that one shift brings.
    static constexpr int EXPERIANCE_PER_JOB = 3;

    struct Level
    {
        /// Job experience to the next level.
        int ExperienceRequired = 0;
        int Salary = 0;

        template <typename V> void Fields(V& v)
        {
            v("ExperienceRequired", ExperienceRequired);
            v("Salary", Salary);
        }
    };

    JobSO() = default;
    JobSO(const JobSO&) = default;
    JobSO& operator=(const JobSO&) = default;
    virtual ~JobSO() = default;

    StudySO::EducationType EducationRequired = StudySO::EducationType::None;
    Engine::Color ButtonColor;
    LocalizedText ActionButton;
    /// The comment after a shift: one "|"-separated part at random.
    LocalizedText OnWorkMessage;
    /// The change of each attribute per shift.
    Dictionary<AttributeKeys::AttributeType, float> Attributes;
    /// Minutes of a shift.
    Engine::Vector2Int TimeWaste;
    int PlayerExperiance = 0;
    int Reputation = 0;
    int StartSalary = 0;
    std::vector<Level> Levels;

    /// A designer's figure of how rewarding the job is.
    [[nodiscard]] virtual float Score() const;
    /// Shifts needed to pass every level.
    [[nodiscard]] virtual float MaxLevelVisits() const;

    template <typename V> void Fields(V& v)
    {
        v("EducationRequired", EducationRequired);
        v("ButtonColor", ButtonColor);
        v("ActionButton", ActionButton);
        v("OnWorkMessage", OnWorkMessage);
        v("Attributes", Attributes);
        v("TimeWaste", TimeWaste);
        v("PlayerExperiance", PlayerExperiance);
        v("Reputation", Reputation);
        v("StartSalary", StartSalary);
        v("Levels", Levels);
    }

protected:
    [[nodiscard]] float AttributesSum() const;
};

} // namespace tamzo::GameData
