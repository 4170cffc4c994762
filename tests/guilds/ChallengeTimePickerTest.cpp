/*
 * Checks how the hour wheel settles on an hour. The pure choice, `Pick`, is tested on a table of
 * offsets and speeds, while the other tests build a real wheel, move it with simulated fingers and
 * step frames until it rests. They then compare the selected hour, the highlight and the distance
 * from the middle.
 */
#include "guilds/duels/ChallengeTimePickerScrollAdd.h"
#include "support/engine/WidgetTest.h"

namespace velmora {
namespace {

class ChallengeTimePickerTest : public WidgetTest {
protected:
    ChallengeTimePickerScrollAdd& CreateWheel() {
        Create(R"(<ScrollView name="wheel" with="ChallengeTimePickerScrollAdd" size="200 192">
                    <Column name="hours" padding="64 0" spacing="0">
                      <Use template="Prefabs/Guilds/ChallengeHour" repeat="8" name="{index}"/>
                    </Column>
                  </ScrollView>)");
        // The eight rows become the hours 5 to 12, so the first one reads "5".
        int hour = 5;
        for (Node* child : Named("hours")->Children())
            child->Get<ChallengeTimeSelectView>()->SetTime(std::to_string(hour++));
        Step(3);
        return Named<ChallengeTimePickerScrollAdd>("wheel");
    }

    /// The picked hour's distance from the wheel's middle.
    float OffCentre(const ChallengeTimePickerScrollAdd& wheel) {
        return wheel.currentTime->node->CanvasPosition().y - Named("wheel")->CanvasPosition().y;
    }
};

TEST(ChallengeTimePickerPickTest, TheNearestHourAheadOfTheMotionIsPicked) {
    struct Case {
        std::vector<float> offsets;
        float speed;
        std::optional<size_t> picked;
    };
    // In the second row -4 is nearer than 5 but lies behind the motion, so index 2 wins. In the
    // third the speed is reversed, which leaves -10 alone at index 1.
    for (const Case& test : std::vector<Case>{
             {{30, -10, 5}, 0, 2},  // standing: the nearest on either side
             {{30, -4, 5}, -50, 2}, // moving down: only those at or above the middle
             {{30, -10, 5}, 50, 1}, // moving up: only those at or below it
             {{-5, -20}, -50, {}},  // nothing ahead
             {{10, -10}, 0, 0},     // a tie goes to the first
             {{0, 3}, 50, 0},       // the middle itself counts for either way
             {{}, 0, {}},
         }) {
        EXPECT_EQ(ChallengeTimePickerScrollAdd::Pick(test.offsets, test.speed), test.picked) << test.speed;
    }
}

TEST_F(ChallengeTimePickerTest, ItStartsOnTheFirstHourAndGlidesOntoTheNearestAfterADrag) {
    ChallengeTimePickerScrollAdd& wheel = CreateWheel();
    wheel.SetDefaultTime();
    EXPECT_EQ(wheel.GetSelectedTime(), "5");

    fingers.Drag(Named("wheel"), {0, 150});
    EXPECT_FALSE(wheel.currentTime->node->Find("time")->Get<Label>()->Text().ends_with(" h"))
        << "a drag takes the highlight away";
    // Long enough for the drag to run out and the glide to end; the checks below hold only for a
    // wheel at rest.
    Step(120);
    EXPECT_FALSE(wheel.IsGliding());
    EXPECT_NE(wheel.GetSelectedTime(), "5");
    EXPECT_NEAR(OffCentre(wheel), 0, 2);
    EXPECT_TRUE(wheel.currentTime->node->Find("time")->Get<Label>()->Text().ends_with(" h"));
}

TEST_F(ChallengeTimePickerTest, AFlingIsLetSlowDownBeforeItGlidesOnward) {
    ChallengeTimePickerScrollAdd& wheel = CreateWheel();
    wheel.SetDefaultTime();
    fingers.Fling(Named("wheel"), {0, 90});
    Step(240);
    EXPECT_FALSE(wheel.IsGliding());
    // `std::stoi` throws on text without a number, so an empty selection fails here too.
    EXPECT_GT(std::stoi(wheel.GetSelectedTime()), 6) << "the wheel went on the way it was flung";
    EXPECT_NEAR(OffCentre(wheel), 0, 2);
}

} // namespace
} // namespace velmora
