#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "party/planning/PartyPlanningStepPanel.h"

namespace velmora {

/// A step done in the planning stores: the panel shows how far she has come towards the step's goal and leads to
/// the stores for this step. Her purchases and the step's completion happen there; coming back makes the panel anew.
class PartyPlanningStoreLinkStep : public PartyPlanningStepPanel {
public:
    /// The texts and progress keys of one of the steps.
    struct Texts {
        const char* title;
        const char* titleWedding;
        const char* info;
        const char* infoWedding;
        const char* doneKey;
        const char* goalKey;
    };

    /// "2/5", the values as the server sends them.
    static std::string Progress(const Json& data, const Texts& texts);

    void OnPressGoToStore();

protected:
    virtual const Texts& StepTexts() const = 0;

private:
    void OnCreate() override;
    void OnStarted() override;
    void OnGetStepDataDone(const Json& answer) override;

    PIECE(Label, txtItems);
    PIECE(Label, txtTitle);
    PIECE(Label, txtDescription);
    PIECE(Label, txtGoToStore);
    PIECE(Button, btnGoToStore);
};

/// Her dress.
class PartyPlanningStepOutfitLady : public PartyPlanningStoreLinkStep {
    const Texts& StepTexts() const override;
};

/// Her fiance's suit.
class PartyPlanningStepOutfitFiance : public PartyPlanningStoreLinkStep {
    const Texts& StepTexts() const override;
};

/// The decorations that she hires for her party.
class PartyPlanningStepRentDecoration : public PartyPlanningStoreLinkStep {
    const Texts& StepTexts() const override;
};

} // namespace velmora
