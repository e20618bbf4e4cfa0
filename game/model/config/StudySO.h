#pragma once

#include <QtCore/QObject>

namespace tamzo::GameData {

/// A course of study.
class StudySO
{
    Q_GADGET

public:
    enum class EducationType
    {
        None = 0,
        School,
        College,
        University,
    };
    Q_ENUM(EducationType)

    enum class StudyAction
    {
        GoToStudy = 0,
        PrepareForIntermediateWork,
        PrepareForLastExam,
        GoToExam,
        GoToExamRetake,
    };
    Q_ENUM(StudyAction)

    enum class OnIntermediateWorkFailed
    {
        SlowProgress = 0,
        Deduction,
    };
    Q_ENUM(OnIntermediateWorkFailed)
};

} // namespace tamzo::GameData
