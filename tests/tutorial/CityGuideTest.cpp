#include <gtest/gtest.h>

#include <vector>

#include "core/state/PlayerData.h"
#include "engine/scene/Scenes.h"
#include "home/city/City.h"
#include "support/tutorial/TutorialTest.h"
#include "tutorial/Tutorial.h"
#include "tutorial/scripts/CityGuide.h"

namespace velmora {
namespace {

// The opening around a building leaves out the names of the buildings behind it, and keeps as much of the building lit
// as it can: a name that only reaches in at a side takes that side in, and one across its top brings the top down.
TEST(CityGuide, TheOpeningLeavesOutTheNamesBehindAndKeepsMostOfTheBuilding) {
    const Rect building{{200, 0}, {500, 240}};
    const Insets margins{10, 10, 10, 10};
    struct Case {
        const char* what;
        std::vector<Rect> names;
        Insets expected;
    };
    const std::vector<Case> cases{
        {"no name near it", {{{600, 300}, {700, 340}}}, margins},
        {"a name across its top", {{{280, 200}, {420, 260}}}, {-40, 10, 10, 10}},
        {"a name that reaches in at the right", {{{460, 150}, {600, 190}}}, {10, -40, 10, 10}},
        {"a name that reaches in at the left", {{{100, 150}, {240, 190}}}, {10, 10, 10, -40}},
        {"a name below its middle", {{{460, 40}, {600, 80}}}, margins},
        {"a name across it low down stops at its middle", {{{200, 110}, {500, 170}}}, {-120, 10, 10, 10}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(OpeningClearOf(building, each.names, margins), each.expected) << each.what;
    }
}

class CityGuideTest : public TutorialTest {};

Routine PointAtPageantThenNote(bool& isDone) {
    co_await PointAtCityBuilding([](City& city) { return city.beautyPageantAnimator->node; },
                                 [](City& city) { city.PlayGoToBeautyPageant(); }, 1);
    isDone = true;
}

// The guide stays with her tap on the building until its scene has come, through the clouds that close before the
// cover: a way to the building that ended with her tap would begin again in the city she is leaving, and the scene
// that she arrives at would wait out its glide before its guide may speak.
TEST_F(CityGuideTest, TheWayToABuildingLastsUntilItsSceneHasCome) {
    PlayerData.playerId = "3";
    PlayerData.level = 30;
    Scenes::Current().Load("City");
    Step(3);
    Ref<City> city = FindAnywhere<City>();
    ASSERT_TRUE(city);
    Tutorial& tutorial = Tutorial::Create();
    Step();
    bool isDone = false;
    tutorial.StartRoutine(PointAtPageantThenNote(isDone));
    RunFor(1.5);
    city->TransitionToBeautyPageant();
    ASSERT_TRUE(city->IsLeaving());
    while (city && city->IsLeaving()) {
        Step();
        EXPECT_FALSE(isDone) << "while the clouds close";
        if (isDone) break;
    }
    tutorial.DestroyTutorial();
    Step();
}

} // namespace
} // namespace velmora
