#include <algorithm>
#include <cstdlib>

#include "engine/ui/graphics/Group.h"
#include "platform/desktop/Desktop.h"
#include "support/engine/WidgetTest.h"
#include "ui_kit/texts/NotificationOnScreen.h"

namespace velmora {
namespace {

/// A base that comes first, so that the context for drawing outlives the engine.
struct WithContext {
    std::unique_ptr<Window> window = OpenDesktopWindow({.width = 16, .height = 16, .isOffscreen = true});
};

class NotificationLookTest : WithContext, public WidgetTest {};

/// The largest difference, in levels of a channel, between a picture and the whole one laid over the ground at alpha.
int LargestOff(const Bitmap& seen, const Bitmap& whole, const Bitmap& ground, float alpha) {
    int largest = 0;
    for (size_t index = 0; index < seen.pixels.size(); ++index) {
        const float expected = alpha * whole.pixels[index] + (1 - alpha) * ground.pixels[index];
        largest = std::max(largest, std::abs(int(seen.pixels[index]) - int(expected + 0.5f)));
    }
    return largest;
}

// Over words of the screen below, the message's box keeps hiding them while it fades: box and words go as one
// picture, never its words over a see-through box, nor a box that outlasts them.
TEST_F(NotificationLookTest, AFadingMessageIsItsWholeLookLaidOverTheScreenBelow) {
    Node* screen = Create(R"(<Box size="720 240" fill="#2050E0">
                               <Label text="BANNER WORDS BELOW" anchor="top-fill" y="-140" height="80" fontSize="40" color="#FFFFFF"/>
                               <Use name="message" template="Kit/Dialogs/NotificationOnScreen" y="-60"/>
                             </Box>)");
    auto& notification = Named<NotificationOnScreen>("message");
    Group& message = *notification.node->Get<Group>();
    notification.ShowNotification("The booster is in effect!");
    Renderer& renderer = engine.GetRenderer();
    for (const float shown : {0.75f, 0.5f, 0.25f}) {
        while (message.Alpha() < 1) Step(1, 1 / 30.);
        while (message.Alpha() > shown) Step(1, 1 / 30.);
        const float alpha = message.Alpha();
        ASSERT_GT(alpha, 0) << shown;
        const Bitmap seen = renderer.Capture(*screen);
        message.SetAlpha(1);
        const Bitmap whole = renderer.Capture(*screen);
        message.SetAlpha(0);
        const Bitmap ground = renderer.Capture(*screen);
        message.SetAlpha(alpha);
        EXPECT_LE(LargestOff(seen, whole, ground, alpha), 8) << alpha;
        notification.ShowNotification("The booster is in effect!");
    }
}

} // namespace
} // namespace velmora
