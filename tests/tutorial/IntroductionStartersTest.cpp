/*
 * Checks that opening a gallery brings up its first-visit guide for the player's own lady and not
 * for another's.
 */
#include "core/ports/TutorialPort.h"
#include "core/state/PlayerData.h"
#include "support/shell/ShellTest.h"
#include "tutorial/TutorialServices.h"

namespace velmora {
namespace {

class IntroductionStartersTest : public ShellTest {
protected:
    void SetUp() override {
        InstallTutorialServices();
        PlayerData.lady_id = 2001;
        PlayerData.playerId = "1001";
        PlayerData.level = 5;
        RunFor(0.5);
    }

    void TearDown() override {
        Ports::tutorial->Destroy();
        Step();
    }
};

TEST_F(IntroductionStartersTest, TheGalleryIntroducesItselfInHerOwnGalleryAndNotInAnotherLadys) {
    // Both ids differ from the 2001 and 1001 of SetUp, so a pass here does not tell which of the
    // two decides.
    gui.OpenGallery("2007", "1007");
    RunFor(0.1);
    EXPECT_FALSE(Ports::tutorial->Exists());
    gui.CloseAllPanelOpenPanels();
    RunFor(0.5);

    gui.OpenGallery("2001", "1001");
    RunFor(0.1);
    EXPECT_TRUE(Ports::tutorial->IsAt(TutorialMainStep::GalleryFirstVisit));
}

} // namespace
} // namespace velmora
