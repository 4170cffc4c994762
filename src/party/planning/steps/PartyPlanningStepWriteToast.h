#pragma once

#include "party/planning/steps/PartyPlanningTextStep.h"

namespace velmora {

/// The step in which she writes her toast.
class PartyPlanningStepWriteToast : public PartyPlanningTextStep {
public:
    /// "1" and "2" complete; any other tells.
    static SaveOutcome ReadSaveAnswer(const Json& answer);

    static constexpr int DefaultCharLimit = 500;
    static constexpr int minToastCharacters = 10;

    PROPERTY(int, toastCharLimit, DefaultCharLimit);

protected:
    void OnCreate() override;
    std::string StoredTextKey() const override { return "toast"; }
    std::string SaveRoute() const override { return "party/planning/ladytoast/save"; }
    std::string TextField() const override { return "toast"; }
    int MinLength() const override { return minToastCharacters; }
    SaveRule Rule() const override { return ReadSaveAnswer; }
};

/// The step in which her fiance's toast is written.
class PartyPlanningStepWriteFianceToast : public PartyPlanningStepWriteToast {
    std::string SaveRoute() const override { return "party/planning/fiancetoast/save"; }
};

} // namespace velmora
