#include "support/ui_kit/KitTest.h"
#include "ui_kit/pickers/ColorPickerController.h"
#include "ui_kit/pickers/DropdownMenuController.h"

namespace velmora {

using PickersTest = KitTest;

// Only `Delete` takes the background with the last swatch; by index or by number it stays, as after `Clear`.
TEST_F(PickersTest, SwatchesDeletedInOneFrameAllGoAndTheLastTakesTheBackgroundOnlyByDelete) {
    const Ref picker = Create<ColorPickerController>(R"(<Use template="Kit/Pickers/ColorPicker"/>)");
    const ItemColor twin{.id = 2, .itemIds = {"7", "8"}};
    picker->Show({{.id = 1}, {.id = 2}, twin, {.id = 3}}, GameColors::Category::Clothes, 2);
    picker->Delete({twin});
    EXPECT_EQ(picker->Find(2), picker->selectedTab.Get());

    picker->DeleteAt(0);
    picker->DeleteAt(0);
    picker->SelectTab(picker->Find(3));
    EXPECT_TRUE(picker->node->graphic->IsEnabled());
    picker->DeleteAll(3);
    EXPECT_TRUE(picker->Cells().empty());
    EXPECT_TRUE(picker->node->graphic->IsEnabled());

    const ItemColor last{.id = 4};
    picker->Add({last});
    picker->Delete({last});
    EXPECT_TRUE(picker->Cells().empty());
    EXPECT_FALSE(picker->node->graphic->IsEnabled());
}

TEST_F(PickersTest, AMenuOpensTowardTheMiddleAndStaysOnTheScreen) {
    const Ref menu = Create<DropdownMenuController>(
        R"(<Use template="Kit/Pickers/DropdownMenu"><Button style="option" repeat="2"/></Use>)");
    Node* target = Root()->AddChild();
    target->SetAnchors({}, {});
    const struct {
        Vec2 center;
        float width;
        Vec2 lowerLeft;
    } cases[] = {
        {{700, 1000}, 100, {276, 866}},  // To the left, hanging down.
        {{100, 300}, 100, {140, 250}},   // To the right, rising.
        {{384, 1000}, 700, {192, 776}},  // Under a row that leaves no room.
        {{700, 1360}, 100, {276, 1182}}, // Pushed in from the top edge.
    };
    for (const auto& [center, width, lowerLeft] : cases) {
        target->SetSize({width, 100});
        target->SetCanvasPosition(center);
        menu->Open(target);
        RunFor(0.6);
        EXPECT_NEAR(Distance(menu->node->CanvasBounds().min, lowerLeft), 0, 0.01) << center.x << " " << center.y;
    }
}

} // namespace velmora
