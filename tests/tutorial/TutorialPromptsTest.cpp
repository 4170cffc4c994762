/*
 * Drives the tutorial's rename and recap popups through their click handlers, with the test
 * standing in for the server. A rename test types a name, submits it, steps the game so the
 * request appears in `http.sent`, then feeds back a JSON reply and checks the popup, the callback
 * count and `PlayerData`. The recap test needs no server and only counts how often its action
 * runs.
 */
#include "core/ports/TutorialPort.h"
#include "core/state/PlayerData.h"
#include "engine/templates/Templates.h"
#include "support/tutorial/TutorialTest.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialServices.h"
#include "tutorial/prompts/TutorialRecapPopup.h"
#include "tutorial/prompts/TutorialRenamePopup.h"

namespace velmora {
namespace {

class TutorialPromptsTest : public TutorialTest {
protected:
    void SetUp() override {
        // `PlayerData` outlives a single test and one test renames her to Belle, so the starting
        // name is set afresh here.
        PlayerData.lady_name = "Amara";
        TutorialTest::SetUp();
        tutorial = &Tutorial::Create();
        Step();
    }

    void TearDown() override {
        Ports::tutorial->Destroy();
        Step();
    }

    TutorialRenamePopup& OpenRename() {
        popup = Templates::Create<TutorialRenamePopup>(TutorialRenamePopup::kTemplate, tutorial->node);
        popup->Open({owner, [this] { ++renamesDone; }});
        RunFor(0.5);
        return *popup;
    }

    Tutorial* tutorial = nullptr;
    // Tests read this as false once a successful rename has removed the popup.
    Ref<TutorialRenamePopup> popup;
    int renamesDone = 0;
};

TEST_F(TutorialPromptsTest, ANameOfThreeToTwentyCharactersIsSentAndNoOther) {
    const std::pair<std::string, bool> cases[] = {
        {"Al", false}, {"Ala", true}, {std::string(20, 'x'), true}, {std::string(21, 'x'), false}, {"Zoë", true}};
    for (const auto& [name, isSent] : cases) {
        TutorialRenamePopup& rename = OpenRename();
        rename.nameInput->SetText(name);
        rename.OnNameSubmitClicked();
        Step();
        // Only unanswered requests count; otherwise the one already answered for 20 x's would pass
        // for a request from the 21 x's that follow.
        const bool sent = std::ranges::any_of(http.sent, [](const auto& exchange) {
            return !exchange.isCompleted && exchange.request.url.find("abtutorialtest/renamelady") != std::string::npos;
        });
        EXPECT_EQ(sent, isSent) << name;
        EXPECT_EQ(TutorialRenamePopup::IsAcceptable(name), isSent) << name;
        if (sent) Answer("abtutorialtest/renamelady", R"({"status": "1"})");
        gui.CloseAllPanelOpenPanels();
        rename.node->Destroy();
        Step();
    }
}

TEST_F(TutorialPromptsTest, ARefusalLeavesTheDialogForAnotherTryAndAnAnswerWithoutANameKeepsHers) {
    TutorialRenamePopup& rename = OpenRename();
    rename.nameInput->SetText("Belle");
    rename.OnNameSubmitClicked();
    Step();
    Answer("abtutorialtest/renamelady", R"({"status": "0", "message": "That name is taken."})");
    Step();
    // Must be an assert, since `rename` refers to this popup and is used again below.
    ASSERT_TRUE(popup);
    EXPECT_EQ(renamesDone, 0);

    rename.OnNameSubmitClicked();
    Step();
    Answer("abtutorialtest/renamelady", R"({"status": "1"})");
    Step(2);
    EXPECT_FALSE(popup);
    EXPECT_EQ(renamesDone, 1);
    // Belle was typed, but the reply carried no `newLadyName`, so the typed text alone must not
    // change the name.
    EXPECT_EQ(PlayerData.lady_name, "Amara");

    // The first popup is gone and `rename` with it, so this goes through the new `popup`.
    OpenRename().nameInput->SetText("Belle");
    popup->OnNameSubmitClicked();
    Step();
    Answer("abtutorialtest/renamelady", R"({"status": "1", "newLadyName": "Belle"})");
    Step();
    EXPECT_EQ(PlayerData.lady_name, "Belle");
}

TEST_F(TutorialPromptsTest, ARecapsSecondOkRunsItsActionNoMore) {
    int confirmed = 0;
    tutorial->dollarsRecapPopup->Show({owner, [&confirmed] { ++confirmed; }});
    RunFor(0.5);
    tutorial->dollarsRecapPopup->OnOkClick();
    // No time passes between the two clicks, so the second arrives before the popup has had a
    // frame to close.
    tutorial->dollarsRecapPopup->OnOkClick();
    RunFor(0.5);
    EXPECT_EQ(confirmed, 1);

    tutorial->dollarsRecapPopup->Show({owner, [&confirmed] { ++confirmed; }});
    RunFor(0.5);
    tutorial->dollarsRecapPopup->Hide();
    // Hiding without an OK also runs the action, at once: the count goes from 1 to 2 with no step
    // in between.
    EXPECT_EQ(confirmed, 2);
}

} // namespace
} // namespace velmora
