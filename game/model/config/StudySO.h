/*
 * Describes a course of study as plain data: texts, entry requirements, actions, day counts and
 * the penalty for a failed intermediate work. Limits are not stored but derived from shares by
 * rounding up: a Progress of 0.3 gives 1 / 0.3 = 3.33, so 4 actions, and a SkipsProgress of 0.25
 * gives 4 days. A share of zero or less gives 0. The nested types have their own Fields, so a
 * visitor can descend from the course into its actions and requirements.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2Int.h"
#include "game/model/config/AttributeKeys.h"
#include "game/model/config/DestinationSO.h"
#include "game/model/config/Dictionary.h"
#include "game/model/config/LocalizedText.h"

#include <QtCore/QObject>

#include <vector>

namespace tamzo::GameData {

/// A course of study: its texts, its actions, its intermediate works and its final exam.
class StudySO
{
    Q_GADGET

public:
    enum class EducationType
    {
        // Zero stands for no education and is also the default of a Requirement's Type.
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

    struct Action
    {
        /// Progress gained per action, 0 to 1.
        float Progress = 0.0F;
        LocalizedText String;
        LocalizedText ProgressString;
        LocalizedText Comments;
        // Destination holds a valid shop even when nothing was set, so only this flag tells
        // whether the place matters.
        bool RequireDestination = false;
        /// Where the action must be done.
        DestinationSO::DestinationType Destination = DestinationSO::DestinationType::VadorarezadeShop;
        Engine::Vector2Int TimeWaste;
        // Keyed by attribute type, so an action can affect several attributes, or none when the
        // dictionary is empty.
        Dictionary<AttributeKeys::AttributeType, float> Attributes;
        int Experiance = 0;

        /// Actions needed to fill the progress once.
        [[nodiscard]] int MaxProgress() const;

        // Passes members by reference, so a visitor can fill them as well as read them.
        // MaxProgress is left out because it follows from Progress.
        template <typename V> void Fields(V& v)
        {
            v("Progress", Progress);
            v("String", String);
            v("ProgressString", ProgressString);
            v("Comments", Comments);
            v("RequireDestination", RequireDestination);
            v("Destination", Destination);
            v("TimeWaste", TimeWaste);
            v("Attributes", Attributes);
            v("Experiance", Experiance);
        }
    };

    /// An education that must be finished first, and the text shown when it is missing.
    struct Requirement
    {
        EducationType Type = EducationType::None;
        LocalizedText FinishOtherStudy;

        template <typename V> void Fields(V& v)
        {
            v("Type", Type);
            v("FinishOtherStudy", FinishOtherStudy);
        }
    };

    LocalizedText Name;
    LocalizedText Enroll;
    LocalizedText StudyOver;
    LocalizedText LastExamToday;
    LocalizedText IntermediateWorkToday;
    LocalizedText IntermediateWorkFailed;
    LocalizedText WaitingExamResult;
    LocalizedText GoodResult;
    LocalizedText BadResult;
    LocalizedText BadResultRetake;
    LocalizedText Rector;
    // A text, unlike the similarly named DaysBeforeIntermediateWork, which is a number of days.
    LocalizedText DaysBeforeIntermediateWorkString;
    Engine::Color Color;
    std::vector<LocalizedText> Tips;
    // A list, so a course can name several earlier educations, each with its own text; it is empty
    // by default.
    std::vector<Requirement> Requirements;
    // Fields passes this member under the same spelling, so the two must be kept in step with any
    // data that is looked up by name.
    Dictionary<StudyAction, Action> Actons;
    std::vector<int> IntermediateWorkDays;
    int DaysBeforeIntermediateWork = 0;
    OnIntermediateWorkFailed OnIntermediateWorkFail = OnIntermediateWorkFailed::SlowProgress;
    /// The share of the skip allowance that one skipped day uses, 0 to 1.
    float SkipsProgress = 0.0F;
    int LastExamRetakes = 0;
    int DaysBeforeLastExam = 0;
    int DaysBeforeRetake = 0;

    /// Days that may be skipped.
    [[nodiscard]] int SkipsMax() const;

    // A member added to the class must be listed here too, or visitors pass over it and it keeps
    // its default.
    template <typename V> void Fields(V& v)
    {
        v("Name", Name);
        v("Enroll", Enroll);
        v("StudyOver", StudyOver);
        v("LastExamToday", LastExamToday);
        v("IntermediateWorkToday", IntermediateWorkToday);
        v("IntermediateWorkFailed", IntermediateWorkFailed);
        v("WaitingExamResult", WaitingExamResult);
        v("GoodResult", GoodResult);
        v("BadResult", BadResult);
        v("BadResultRetake", BadResultRetake);
        v("Rector", Rector);
        v("DaysBeforeIntermediateWorkString", DaysBeforeIntermediateWorkString);
        v("Color", Color);
        v("Tips", Tips);
        v("Requirements", Requirements);
        v("Actons", Actons);
        v("IntermediateWorkDays", IntermediateWorkDays);
        v("DaysBeforeIntermediateWork", DaysBeforeIntermediateWork);
        v("OnIntermediateWorkFail", OnIntermediateWorkFail);
        v("SkipsProgress", SkipsProgress);
        v("LastExamRetakes", LastExamRetakes);
        v("DaysBeforeLastExam", DaysBeforeLastExam);
        v("DaysBeforeRetake", DaysBeforeRetake);
    }
};

} // namespace tamzo::GameData
