#include "platform/desktop/Desktop.h"
#include "support/engine/MarkupTest.h"

namespace velmora {
namespace {

/// A base that comes first, so that the context for drawing outlives the engine.
struct WithContext {
    std::unique_ptr<Window> window = OpenDesktopWindow({.width = 16, .height = 16, .isOffscreen = true});
};

class SalonRoomsTest : WithContext, public MarkupTest {
protected:
    SalonRoomsTest() { UseGameAssets(); }

    /// The parlour at one pixel to a unit of its own.
    Bitmap Parlour() {
        Node* room = Create(R"(<Image sprite="Art/Salon/Rooms/Parlour" size="1024 1792"/>)");
        return engine.GetRenderer().Capture(*room);
    }
};

/// The pixels of the chair's pink velvet in a band of columns.
int VelvetIn(const Bitmap& room, int fromX, int toX) {
    int count = 0;
    for (int y = 0; y < room.height; ++y) {
        for (int x = fromX; x < toX; ++x) {
            const uint8_t* pixel = room.Pixel(x, y);
            count += pixel[0] > 150 && pixel[1] < 110 && pixel[2] > 60 && pixel[0] > pixel[2] + 40;
        }
    }
    return count;
}

// The close-up zooms the room by 1.5 about her eyes, at x 512 of it, so that a screen of the reference width, 720
// units, shows x 272 to 752: a piece of the chair there would peep in at the edge as a stray pink disc.
TEST_F(SalonRoomsTest, TheCloseUpLeavesTheParloursChairOutOfSight) {
    const Bitmap room = Parlour();
    ASSERT_EQ(room.width, 1024);
    EXPECT_EQ(VelvetIn(room, 268, 300), 0);
    EXPECT_GT(VelvetIn(room, 0, 268), 1000) << "the room has lost its chair";
}

} // namespace
} // namespace velmora
