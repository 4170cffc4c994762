#include <cmath>
#include <numbers>

#include "core/ports/TutorialPort.h"
#include "engine/render/Texture.h"
#include "engine/scene/Screen.h"
#include "engine/ui/graphics/Box.h"
#include "platform/desktop/Desktop.h"
#include "support/tutorial/TutorialTest.h"
#include "tutorial/Tutorial.h"
#include "tutorial/overlay/TutorialBlocker.h"

namespace velmora {
namespace {

/// A base that comes first, so that the context for drawing outlives the engine.
struct WithContext {
    std::unique_ptr<Window> window = OpenDesktopWindow({.width = 16, .height = 16, .isOffscreen = true});
};

class TutorialBlockerLookTest : WithContext, public TutorialTest {
protected:
    void TearDown() override {
        Ports::tutorial->Destroy();
        Step();
    }
};

// The opening around a round control, as a popup's close button, is lit out to the margin all round and shaded beyond
// it, out to the corners of the square around it: its rounded corners meet the bars without cutting into the circle or
// leaving a lit corner, on a small screen, on one of the canvas's size and on a large one.
TEST_F(TutorialBlockerLookTest, TheOpeningAroundARoundControlIsDrawnRoundAndWhole) {
    Tutorial& tutorial = Tutorial::Create();
    Node* button = Scenes::Current().Root()->AddChild("closeButton");
    button->SetSize({72, 72});
    button->SetAnchoredPosition({280, 560});
    button->Add<Box>()->SetRadius(CornerRadii::All(36));
    Step();
    tutorial.BlockAroundTarget(button);

    Node& blocker = *tutorial.blocker->node;
    constexpr float kLitRadius = 36 + 10; // the button's, grown by the blocker's margins
    constexpr float kShade = 0.62f;
    for (const Vec2 size : {Vec2{540, 960}, Vec2{720, 1280}, Screen::kReferenceSize, Vec2{1080, 1920}}) {
        engine.Resize(size, {{}, size});
        RunFor(1);
        const float pixelsPerUnit = Screen::ScaleFactor();
        const TexturePtr shot = Texture::Create(engine.GetRenderer().Capture(blocker, pixelsPerUnit));
        const Vec2 middle = (button->CanvasBounds().Center() - blocker.CanvasBounds().min) * pixelsPerUnit;
        const auto shadeAt = [&](float degrees, float units) {
            const float angle = degrees * std::numbers::pi_v<float> / 180;
            const Vec2 at = middle + Vec2{std::cos(angle), std::sin(angle)} * units * pixelsPerUnit;
            return shot->PixelAt(static_cast<int>(at.x), static_cast<int>(at.y)).a;
        };
        for (float degrees = 0; degrees < 360; degrees += 15) {
            SCOPED_TRACE(fmt::format("{}x{}, at {} degrees", size.x, size.y, degrees));
            EXPECT_LT(shadeAt(degrees, kLitRadius - 3), 0.05f);
            for (const float beyond : {3.f, 8.f, 16.f})
                EXPECT_NEAR(shadeAt(degrees, kLitRadius + beyond), kShade, 0.05f) << beyond << " units beyond";
        }
    }
}

} // namespace
} // namespace velmora
