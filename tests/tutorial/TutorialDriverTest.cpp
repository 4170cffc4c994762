/*
 * Drives the guide through its port and through the registered overlay, and checks which step
 * becomes current, whether a script runs and when the overlay goes. Two steps made for these tests
 * get scripts that do nothing but count their runs, so a start can be told from a start that was
 * ignored. The current step and the step list live in the global TutorialData, which the tests
 * write directly. As the overlay is global too, TearDown destroys it after each test.
 */
#include "core/ports/TutorialPort.h"
#include "engine/templates/Templates.h"
#include "support/tutorial/TutorialTest.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialScripts.h"
#include "tutorial/TutorialServices.h"
#include "tutorial/overlay/TutorialBlocker.h"

namespace velmora {
namespace {

constexpr auto kTestStep = static_cast<TutorialMainStep>(990001);
constexpr auto kOtherTestStep = static_cast<TutorialMainStep>(990002);

// Both test scripts add to this one count, so it tells how many runs began, not which script ran.
int scriptRuns = 0;

class TutorialDriverTest : public TutorialTest {
protected:
    void SetUp() override {
        // The count outlives a test, so it has to be zeroed for each one.
        scriptRuns = 0;
        TutorialTest::SetUp();
    }

    void TearDown() override {
        Ports::tutorial->Destroy();
        Step();
    }

    // Sets the list and the current step together without starting a script. The current step need
    // not be in the list, as with CreateLady below.
    static void SetSteps(std::vector<TutorialMainStep> steps, TutorialMainStep current) {
        TutorialData.mainSteps = std::move(steps);
        TutorialData.currentStep = current;
    }

    static constexpr auto A = TutorialMainStep::WelcomeBoutique;
    static constexpr auto B = TutorialMainStep::CheckDailyWheel;
    static constexpr auto C = TutorialMainStep::CheckDailyQuests;
};

// Counts as soon as its body runs, then waits on a condition that is never true, so the script
// does not finish by itself while a test looks at the overlay.
Routine CountingScript() {
    ++scriptRuns;
    co_await Until([] { return false; });
}

// Initialising this constant is what registers the scripts, before the tests run. The && adds the
// second only if the first Add returned true.
const bool added = TutorialScripts::Add(kTestStep, {"", [](Tutorial&) { return CountingScript(); }}) &&
                   TutorialScripts::Add(kOtherTestStep, {"", [](Tutorial&) { return CountingScript(); }});

TEST_F(TutorialDriverTest, AStarterFindingAnOverlayLeavesItsStepAndScriptAlone) {
    Ports::tutorial->Start(kTestStep);
    Ref<Tutorial> first = Tutorial::instance;
    // The second start meets the first overlay: the step stays kTestStep and the count stays 1
    // instead of reaching 2.
    Ports::tutorial->Start(kOtherTestStep);
    Step();
    EXPECT_EQ(Tutorial::instance.Get(), first.Get());
    EXPECT_EQ(TutorialData.currentStep, kTestStep);
    EXPECT_EQ(scriptRuns, 1);
}

TEST_F(TutorialDriverTest, ASecondObjectIsNotRegisteredAndDestroyingItKeepsTheRegisteredOne) {
    Ports::tutorial->Start(kTestStep);
    Ref<Tutorial> registered = Tutorial::instance;
    // Made straight from the template rather than through the port, so that two overlays exist at
    // once.
    Ref<Tutorial> copy = Templates::Create<Tutorial>(Tutorial::kTemplate, gui.tutorialContainer);
    Step();
    EXPECT_EQ(Tutorial::instance.Get(), registered.Get());
    copy->DestroyTutorial();
    Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(Tutorial::instance.Get(), registered.Get());
    EXPECT_TRUE(Ports::tutorial->Exists());

    registered->DestroyTutorial();
    // No Step comes before this check: the port must report the overlay gone at once, not a frame
    // later.
    EXPECT_FALSE(Ports::tutorial->Exists());
}

TEST_F(TutorialDriverTest, TheStepAdvancesAlongTheServersListAndStaysAtItsEnd) {
    SetSteps({A, B, C}, TutorialMainStep::CreateLady);
    Tutorial& createdForTheLady = Tutorial::Create();
    Step();
    createdForTheLady.ContinueToNextStep();
    EXPECT_EQ(TutorialData.currentStep, TutorialMainStep::CreateLady);
    // The sign-in gives the first step; the index of the create-lady step is still that of the first.
    TutorialData.currentStep = A;
    createdForTheLady.ContinueToNextStep();
    EXPECT_EQ(TutorialData.currentStep, B);
    createdForTheLady.DestroyTutorial();
    Step();

    SetSteps({A, B, C}, B);
    Tutorial& resumed = Tutorial::Create();
    Step();
    // The first call moves from B to C; the other two find C last in the list and must leave it
    // current.
    for (TutorialMainStep expected : {C, C, C}) {
        resumed.ContinueToNextStep();
        EXPECT_EQ(TutorialData.currentStep, expected);
    }
}

// In the last case the list lacks the wheel's step B, which then counts as reached although A is
// only the first step, while C still lies ahead.
TEST_F(TutorialDriverTest, TheWheelAndTheTasksAreReachedByTheirPlaceInTheList) {
    Ports::tutorial->Start(kTestStep);
    const struct {
        std::vector<TutorialMainStep> steps;
        TutorialMainStep current;
        bool wheel, tasks;
    } cases[] = {
        {{A, B, C}, A, false, false},
        {{A, B, C}, B, true, false},
        {{A, B, C}, C, true, true},
        {{A, C}, A, true, false},
    };
    // One overlay serves all the cases, so its answers must follow TutorialData as it stands at
    // the call, not as it was at the start.
    for (const auto& [steps, current, wheel, tasks] : cases) {
        SetSteps(steps, current);
        EXPECT_EQ(Tutorial::instance->IsDailyWheelStepReached(), wheel) << static_cast<int>(current);
        EXPECT_EQ(Tutorial::instance->IsDailyTasksStepReached(), tasks) << static_cast<int>(current);
    }
}

TEST_F(TutorialDriverTest, OnlyTheCountedStepsReportWhichTheyAre) {
    Ports::tutorial->Start(kTestStep);
    const std::pair<TutorialMainStep, std::string> cases[] = {
        {TutorialMainStep::WelcomeBoutique, "56"},   {TutorialMainStep::CheckDailyQuests, "95"},
        {TutorialMainStep::GalleryFirstVisit, "98"}, {TutorialMainStep::ProfileFirstVisit, "99"},
        {TutorialMainStep::EventsFirstVisit, "106"}, {TutorialMainStep::WardrobeFavoritesArchive, "103"},
        {TutorialMainStep::WardrobeSave, ""},
    };
    for (const auto& [step, actionId] : cases) {
        TutorialData.currentStep = step;
        Tutorial::instance->MarkStepAsCompleted();
        Step();
        EXPECT_EQ(http.Waiting("tutorial/action").Field("action_id"), actionId) << static_cast<int>(step);
        // Answered within the same pass, so that the request read in the next pass is not this
        // one.
        Answer("tutorial/action", R"({"status": "1"})");
    }
}

TEST_F(TutorialDriverTest, AtHomeWithoutAServerStepTheFirstPlayEndsInsteadOfWelcomingHerAgain) {
    // Switched on first, so that finding it off at the end shows that the start itself ended the
    // first play.
    TutorialData.isEnabled = true;
    gui.currentScene = "Home";
    Ports::tutorial->Start(TutorialMainStep::CreateLady);
    Step();
    EXPECT_FALSE(Ports::tutorial->Exists());
    EXPECT_FALSE(TutorialData.isEnabled);
}

TEST_F(TutorialDriverTest, AStepWithoutAScriptShowsNothingAndStartsNothing) {
    Ports::tutorial->Start(TutorialMainStep::PodiumFirstVisit);
    Step();
    // The overlay is still created for such a step; only its blocker and dark background stay off.
    ASSERT_TRUE(Tutorial::instance);
    EXPECT_FALSE(Tutorial::instance->blocker->IsActive());
    EXPECT_FALSE(Tutorial::instance->goDarkBackground->IsActive());
    EXPECT_EQ(scriptRuns, 0);
}

} // namespace
} // namespace velmora
