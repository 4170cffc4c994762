// The arena's steps of the first play, by the server's quest.
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialScripts.h"
#include "tutorial/scripts/arena/ArenaTutorial.h"

namespace velmora {
namespace {

using Step = Routine (ArenaTutorial::*)(Action);

template <Step step>
Routine Run(Tutorial& t) {
    return (t.Script(&Tutorial::arenaTutorial).*step)({&t, &Tutorial::StartNextStep});
}

const bool added =
    TutorialScripts::Add(TutorialMainStep::ArenaFirstWin, {"Arena_FirstWin_200073", Run<&ArenaTutorial::StepFirstWin>}) &&
    TutorialScripts::Add(TutorialMainStep::ArenaBuyBoosterStyle,
                         {"Arena_Buy_Style_200074", Run<&ArenaTutorial::StepBuyAndConsumeBoosterStyle>}) &&
    TutorialScripts::Add(TutorialMainStep::ArenaBuyBoosterCreativity,
                         {"Arena_Buy_Creativity_200075", Run<&ArenaTutorial::StepBuyAndConsumeBoosterCreativity>}) &&
    TutorialScripts::Add(TutorialMainStep::ArenaBuyBoosterDevotion,
                         {"Arena_Buy_Devotion_200076", Run<&ArenaTutorial::StepBuyAndConsumeBoosterDevotion>}) &&
    TutorialScripts::Add(TutorialMainStep::ArenaBuyBoosterBeauty,
                         {"Arena_Buy_Beauty_200077", Run<&ArenaTutorial::StepBuyAndConsumeBoosterBeauty>}) &&
    TutorialScripts::Add(TutorialMainStep::ArenaBuyBoosterGenerosity,
                         {"Arena_Buy_Generosity_200078", Run<&ArenaTutorial::StepBuyAndConsumeBoosterGenerosity>}) &&
    TutorialScripts::Add(TutorialMainStep::ArenaBuyBoosterLoyalty,
                         {"Arena_Buy_Loyalty_200079", Run<&ArenaTutorial::StepBuyAndConsumeBoosterLoyalty>}) &&
    TutorialScripts::Add(TutorialMainStep::ReachLevel3,
                         {"Arena_Level_Reach3_200080", Run<&ArenaTutorial::StepReachLevelThree>}) &&
    TutorialScripts::Add(TutorialMainStep::ArenaSpendTheEnergy,
                         {"Arena_SpendEnergy_200081", Run<&ArenaTutorial::StepSpendTheEnergy>});

} // namespace
} // namespace velmora
