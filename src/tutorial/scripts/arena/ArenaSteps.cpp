// The arena's steps of the first play, by the server's quest.
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialScripts.h"
#include "tutorial/scripts/arena/ArenaTutorial.h"

namespace velmora {
namespace {

// Registers the arena steps as this constant is initialised, with no call from elsewhere. The
// entries are joined by `&&`, so they are added in order, and an `Add` that returned false would
// leave out all those after it.
const bool added =
    TutorialScripts::Add(TutorialMainStep::ArenaFirstWin,
                         {"Arena_FirstWin_200073",
                          [](Tutorial& t) {
                              // `StartNextStep` goes in as the step's `onFinish`, which `RunStep`
                              // calls after the body ends. A step started while another is active
                              // returns without calling it. This one alone also keeps the pet room
                              // in sight and shows the words that send her to the arena.
                              return t.Script(&Tutorial::arenaTutorial).StepFirstWin({&t, &Tutorial::StartNextStep});
                          }}) &&
    TutorialScripts::Add(
        TutorialMainStep::ArenaBuyBoosterStyle,
        {"Arena_Buy_Style_200074",
         [](Tutorial& t) {
             // The booster steps share one body and differ in booster name and scroll position: 1
             // here, 0.5 for devotion, 0 for loyalty.
             return t.Script(&Tutorial::arenaTutorial).StepBuyAndConsumeBoosterStyle({&t, &Tutorial::StartNextStep});
         }}) &&
    TutorialScripts::Add(TutorialMainStep::ArenaBuyBoosterCreativity,
                         {"Arena_Buy_Creativity_200075",
                          [](Tutorial& t) {
                              return t.Script(&Tutorial::arenaTutorial)
                                  .StepBuyAndConsumeBoosterCreativity({&t, &Tutorial::StartNextStep});
                          }}) &&
    TutorialScripts::Add(
        TutorialMainStep::ArenaBuyBoosterDevotion,
        {"Arena_Buy_Devotion_200076",
         [](Tutorial& t) {
             return t.Script(&Tutorial::arenaTutorial).StepBuyAndConsumeBoosterDevotion({&t, &Tutorial::StartNextStep});
         }}) &&
    TutorialScripts::Add(
        TutorialMainStep::ArenaBuyBoosterBeauty,
        {"Arena_Buy_Beauty_200077",
         [](Tutorial& t) {
             return t.Script(&Tutorial::arenaTutorial).StepBuyAndConsumeBoosterBeauty({&t, &Tutorial::StartNextStep});
         }}) &&
    TutorialScripts::Add(TutorialMainStep::ArenaBuyBoosterGenerosity,
                         {"Arena_Buy_Generosity_200078",
                          [](Tutorial& t) {
                              return t.Script(&Tutorial::arenaTutorial)
                                  .StepBuyAndConsumeBoosterGenerosity({&t, &Tutorial::StartNextStep});
                          }}) &&
    TutorialScripts::Add(
        TutorialMainStep::ArenaBuyBoosterLoyalty,
        {"Arena_Buy_Loyalty_200079",
         [](Tutorial& t) {
             // The last of the boosters, and the only one that closes the panel; the steps before
             // leave it open for the next.
             return t.Script(&Tutorial::arenaTutorial).StepBuyAndConsumeBoosterLoyalty({&t, &Tutorial::StartNextStep});
         }}) &&
    TutorialScripts::Add(
        TutorialMainStep::ReachLevel3,
        {"Arena_Level_Reach3_200080",
         [](Tutorial& t) {
             // A player at level 3 or more when this starts is not made to wait for a level-up
             // notice.
             return t.Script(&Tutorial::arenaTutorial).StepReachLevelThree({&t, &Tutorial::StartNextStep});
         }}) &&
    TutorialScripts::Add(
        TutorialMainStep::ArenaSpendTheEnergy,
        {"Arena_SpendEnergy_200081", [](Tutorial& t) {
             // Ends only once she has left the arena scene, after the refill offer and the
             // emeralds recap, so the next step starts outside it.
             return t.Script(&Tutorial::arenaTutorial).StepSpendTheEnergy({&t, &Tutorial::StartNextStep});
         }});

} // namespace
} // namespace velmora
