#include "core/ports/TutorialPort.h"
#include "engine/templates/Templates.h"
#include "events/daily_wheel/DailyWheelController.h"
#include "support/tutorial/TutorialTest.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialServices.h"
#include "ui_kit/guide/TutorialTooltip.h"

namespace velmora {
namespace {

class DailyWheelTutorialTest : public TutorialTest {};

// The bubbles at the spin and at the close button leave the rewards of the days to come, the spins in hand and the row
// of spin buttons in sight: she is to see what tomorrow's spin brings, and after the spin the button that is left
// would show through the bubble.
TEST_F(DailyWheelTutorialTest, TheWheelsBubblesLeaveTheDaysAndTheExtraSpinsInSight) {
    Tutorial& tutorial = Tutorial::Create();
    auto& wheel = *Templates::Create<DailyWheelController>(DailyWheelController::kTemplate, Root());
    wheel.sliderContent->SetActive(true);
    wheel.extraSpinsBlock->SetActive(true);
    wheel.btnSpin->node->SetActive(true);
    RunFor(0.5);
    const auto bubble = [&tutorial] { return tutorial.bigTooltip->txtTooltip->node->Parent()->CanvasBounds(); };
    for (Button* button : {wheel.btnSpin.Get(), wheel.btnClose.Get()}) {
        tutorial.PointAtWheelButton(wheel, *button, "tutorial_wheel_spin_spinwheel", HandType::RightHand);
        RunFor(0.5);
        EXPECT_FALSE(bubble().Overlaps(wheel.sliderContent->CanvasBounds())) << button->node->Path();
        EXPECT_FALSE(bubble().Overlaps(wheel.extraSpinsBlock->CanvasBounds())) << button->node->Path();
        EXPECT_FALSE(bubble().Overlaps(button->node->CanvasBounds())) << button->node->Path();
        EXPECT_FALSE(bubble().Overlaps(wheel.btnSpin->node->Parent()->CanvasBounds())) << button->node->Path();
    }
    Ports::tutorial->Destroy();
    Step();
}

} // namespace
} // namespace velmora
