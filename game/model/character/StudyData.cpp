/*
 * Works out which education is being studied for, ends a course and converts the record to and
 * from its stored form. The stage decides whether a course is running: anything but `None` counts
 * as one. Enums are stored as integers, and loading sets them on a new record.
 */
#include "game/model/character/StudyData.h"

namespace tamzo::Gameplay {

StudyData::EducationType StudyData::LearningEducation() const
{
    // The step up relies on education values being consecutive: a completed value of 1 gives 2
    // during a course and 1 outside it.
    const int education = static_cast<int>(Education.Value());
    return static_cast<EducationType>(Stage.Value() != StudyStage::None ? education + 1 : education);
}

void StudyData::Reset()
{
    // From this line on `LearningEducation` gives the completed education again.
    Stage.Set(StudyStage::None);
    WasVisited.Set(false);
    ExamWasVisited.Set(false);
    Visits.Set(0.0F);
    Skips.Set(0.0F);
    IntermediateWorkPreparation.Set(0.0F);
    ExamPreparation.Set(0.0F);
    DaysBeforeExam.Set(0.0F);
    ExamLives.Set(0.0F);
    DaysBeforeIntermediateWork.Set(0);
}

StudyData::StudyDataDataTransferObject StudyData::ToDTO() const
{
    // Values are matched to the stored form's members by position, so this order must follow their
    // declaration; swapping two floats such as `Visits` and `Skips` would still compile.
    return {
        Days,
        static_cast<int>(Stage.Value()),
        static_cast<int>(Education.Value()),
        WasVisited.Value(),
        ExamWasVisited.Value(),
        Visits.Value(),
        Skips.Value(),
        IntermediateWorkPreparation.Value(),
        DaysBeforeIntermediateWork.Value(),
        ExamPreparation.Value(),
        DaysBeforeExam.Value(),
        ExamLives.Value(),
    };
}

std::unique_ptr<StudyData> StudyData::FromDTO(const StudyDataDataTransferObject& dto)
{
    auto study = std::make_unique<StudyData>();
    study->Days = dto.Days;
    study->Stage.Set(static_cast<StudyStage>(dto.Stage));
    study->Education.Set(static_cast<EducationType>(dto.Education));
    study->WasVisited.Set(dto.WasVisited);
    study->ExamWasVisited.Set(dto.ExamWasVisited);
    study->Visits.Set(dto.Visits);
    study->Skips.Set(dto.Skips);
    study->IntermediateWorkPreparation.Set(dto.IntermediateWorkPreparation);
    study->DaysBeforeIntermediateWork.Set(dto.DaysBeforeIntermediateWork);
    study->ExamPreparation.Set(dto.ExamPreparation);
    study->DaysBeforeExam.Set(dto.DaysBeforeExam);
    study->ExamLives.Set(dto.ExamLives);
    return study;
}

} // namespace tamzo::Gameplay
