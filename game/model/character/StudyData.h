#pragma once

#include "engine/core/Reactive.h"
#include "game/model/config/StudySO.h"

#include <QtCore/QObject>

#include <memory>

namespace tamzo::Gameplay {

/// The character's education and current course (`Player::StudyData`).
class StudyData
{
    Q_GADGET

public:
    using EducationType = GameData::StudySO::EducationType;

    enum class StudyStage
    {
        None = 0,
        DayBeforeStudy = 1,
        Study = 2,
        IntermediateWork = 3,
        LastExam = 4,
    };
    Q_ENUM(StudyStage)

    struct StudyDataDataTransferObject
    {
        int Days = 0;
        int Stage = 0;
        int Education = 0;
        bool WasVisited = false;
        bool ExamWasVisited = false;
        float Visits = 0.0F;
        float Skips = 0.0F;
        float IntermediateWorkPreparation = 0.0F;
        int DaysBeforeIntermediateWork = 0;
        float ExamPreparation = 0.0F;
        float DaysBeforeExam = 0.0F;
        float ExamLives = 0.0F;

        template <typename V> void Fields(V& v)
        {
            v("Days", Days);
            v("Stage", Stage);
            v("Education", Education);
            v("WasVisited", WasVisited);
            v("ExamWasVisited", ExamWasVisited);
            v("Visits", Visits);
            v("Skips", Skips);
            v("IntermediateWorkPreparation", IntermediateWorkPreparation);
            v("DaysBeforeIntermediateWork", DaysBeforeIntermediateWork);
            v("ExamPreparation", ExamPreparation);
            v("DaysBeforeExam", DaysBeforeExam);
            v("ExamLives", ExamLives);
        }
    };

    StudyData() = default;
    StudyData(const StudyData&) = delete;
    StudyData& operator=(const StudyData&) = delete;

    /// Study days counted so far.
    int Days = 0;
    Engine::ReactiveProperty<StudyStage> Stage {StudyStage::None};
    /// The highest education completed.
    Engine::ReactiveProperty<EducationType> Education {EducationType::None};
    /// Today's class attended.
    Engine::ReactiveProperty<bool> WasVisited;
    /// Today's exam attended.
    Engine::ReactiveProperty<bool> ExamWasVisited;
    /// Attendance toward the exam phase (1 = complete).
    Engine::ReactiveProperty<float> Visits;
    /// Missed classes (1 = expelled).
    Engine::ReactiveProperty<float> Skips;
    Engine::ReactiveProperty<float> IntermediateWorkPreparation;
    Engine::ReactiveProperty<int> DaysBeforeIntermediateWork;
    /// Preparation for the final exam: the chance to pass it.
    Engine::ReactiveProperty<float> ExamPreparation;
    Engine::ReactiveProperty<float> DaysBeforeExam;
    /// Retakes left.
    Engine::ReactiveProperty<float> ExamLives;

    /// The education being studied for: one above the completed one while a course runs.
    [[nodiscard]] EducationType LearningEducation() const;
    /// Ends the course: every course value back to its start, each listener hearing its change. The days
    /// counted and the education completed stay.
    void Reset();

    [[nodiscard]] StudyDataDataTransferObject ToDTO() const;
    [[nodiscard]] static std::unique_ptr<StudyData> FromDTO(const StudyDataDataTransferObject& dto);
};

} // namespace tamzo::Gameplay
