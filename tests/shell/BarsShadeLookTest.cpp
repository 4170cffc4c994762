/*
 * Photographs the canvas before and after a question of the scene is shown, and checks that what
 * stands out of the bars takes the same dim as the bars. The fixture writes the scene and goes
 * through a whole change to it; the test then measures the bars, samples four points lit, shows
 * the question and samples them again. Lit colours and points are matched by index, so both loops
 * must walk the points in one order.
 */
#include "engine/render/Texture.h"
#include "platform/desktop/Desktop.h"
#include "shell/hud/FooterBar.h"
#include "shell/hud/HeaderBar.h"
#include "support/shell/ShellTest.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {
namespace {

/// A base that comes first, so that the context for drawing outlives the engine.
struct WithContext {
    std::unique_ptr<Window> window = OpenDesktopWindow({.width = 16, .height = 16, .isOffscreen = true});
};

class BarsShadeLookTest : WithContext, public ShellTest {
protected:
    BarsShadeLookTest() {
        Write("Scenes/Question", R"(<Node>
                                       <Use template="Kit/Dialogs/Dialog" name="question">
                                         <Set target="shader" fill="#230023C4"/>
                                       </Use>
                                     </Node>)");
        gui.TransitionToNextScene("Question");
        RunFor(0.5);
        gui.TransitionToThisScene();
        RunFor(0.5);
    }

    Color At(Vec2 point) {
        Node& canvas = engine.Canvas();
        const TexturePtr shot = Texture::Create(engine.GetRenderer().Capture(canvas));
        // Pixels count from zero while canvas points need not, so the minimum corner is taken off
        // first: on a canvas that begins at x -360, a point at 10 is pixel 370.
        const Vec2 at = point - canvas.CanvasBounds().min;
        return shot->PixelAt(static_cast<int>(at.x), static_cast<int>(at.y));
    }
};

// The shop's crown and its flag rise above the footer and the level's medal hangs below the header, over the scene:
// under a question of the scene they darken as their bars do, rather than stay lit above its dim.
TEST_F(BarsShadeLookTest, UnderAQuestionAllOfTheBarsDimsAlikeWhatStandsOutOfThemToo) {
    FooterBar& footer = *gui.Footer;
    footer.FooterSaleHat->SetActive(true);
    const Rect footerBar = footer.node->CanvasBounds();
    const Rect crown = footer.FooterBtnVipShop->node->Find("icon")->CanvasBounds();
    const Rect flag = footer.FooterSaleHat->CanvasBounds();
    const Rect header = gui.Header->node->CanvasBounds();
    const Rect medal = gui.Header->node->Find("levelSlot/btnLevel/levelMedal")->CanvasBounds();
    ASSERT_GT(crown.max.y, footerBar.max.y + 8) << "the crown rises above the footer";
    ASSERT_GT(flag.max.y, footerBar.max.y + 4) << "the flag rises above the footer";
    ASSERT_LT(medal.min.y, header.min.y - 8) << "the medal hangs below the header";
    // The overhangs asserted above make these points land: the crown clears the bar by more than 8
    // and the flag by more than 4, so 3 above the bar is inside both. The last point is on the bar
    // itself, for comparison.
    const std::vector<std::pair<const char*, Vec2>> points{
        {"the crown's rim", {crown.Center().x, footerBar.max.y + 3}},
        {"the flag", {flag.Center().x, footerBar.max.y + 3}},
        {"the medal's rim", {medal.Center().x, header.min.y - 4}},
        {"the footer's bar", {footerBar.min.x + 4, footerBar.Center().y}},
    };
    std::vector<Color> lit;
    RunFor(1);
    for (const auto& [name, point] : points) {
        lit.push_back(At(point));
        ASSERT_GT(lit.back().a, 0.95f) << name << " is drawn there";
    }

    PopupController& question = *FindAnywhere<PopupController>(Search::All);
    question.Show();
    RunFor(1);
    const Color shade = question.Shade();
    // Under a nearly transparent shade the blend below would equal the lit colour, and the test
    // would pass with no dimming at all.
    ASSERT_GT(shade.a, 0.3f);
    for (size_t index = 0; index < points.size(); ++index) {
        const auto& [name, point] = points[index];
        const Color seen = At(point);
        // A shade of 0.2 at alpha 0.5 has to bring a lit 0.8 down to 0.5; a part left above the
        // dim would stay at 0.8.
        EXPECT_NEAR(seen.r, Lerp(lit[index].r, shade.r, shade.a), 0.03f) << name;
        EXPECT_NEAR(seen.g, Lerp(lit[index].g, shade.g, shade.a), 0.03f) << name;
        EXPECT_NEAR(seen.b, Lerp(lit[index].b, shade.b, shade.a), 0.03f) << name;
    }
}

} // namespace
} // namespace velmora
