/*
 * Runs the city screen in a test shell and checks its guides, its building signs and the way from
 * a street's button to its scene. Enter sets the player up, loads a scene and returns the wanted
 * screen from it. The guide test then plays one guide at a time and compares the buildings left
 * open, while the sign test scrolls through the city and measures each sign against the visible
 * area.
 */
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "engine/scene/Screen.h"
#include "engine/ui/graphics/Group.h"
#include "home/city/City.h"
#include "home/streets/EnterScene.h"
#include "support/shell/ShellTest.h"

namespace velmora {
namespace {

class CityTest : public ShellTest {
protected:
    // The player's values are set before the load, so the screen starts with them. The three steps
    // come before the lookup, and the result is dereferenced at once, so the scene must hold a
    // screen of the type asked for.
    template <class Screen>
    Screen& Enter(const std::string& scene) {
        PlayerData.playerId = "3";
        PlayerData.level = 30;
        Scenes::Current().Load(scene);
        Step(3);
        return *Ref<Screen>(FindAnywhere<Screen>());
    }

    /// A letter for each building that still takes taps, in the tutorial's order.
    static std::string OpenBuildings(const City& city) {
        // The order of this table is the order of the letters in the result, and the expected
        // strings rely on it. "mfbpa", for example, means that the arena is open while the salon
        // between them is still locked.
        const std::pair<char, Animator*> buildings[] = {
            {'m', city.mallAnimator},     {'f', city.furnitureAnimator},   {'b', city.beautyPageantAnimator},
            {'p', city.petShopAnimator},  {'s', city.beautySalonAnimator}, {'a', city.arenaAnimator},
            {'l', city.ladyClubAnimator}, {'y', city.partyCenterAnimator}, {'v', city.carnivalAnimator},
            {'c', city.contestAnimator},
        };
        std::string open;
        for (const auto& [letter, building] : buildings) {
            if (building->node->Get<Button>()->IsInteractable()) open += letter;
        }
        return open;
    }
};

TEST_F(CityTest, EachGuideLocksWhatComesLaterAndEndsWithItsBuildingInView) {
    // A row holds the guide, the building it should end at, the buildings left open and the number
    // of scroll callbacks expected. The pageant and arena guides expect none.
    const std::tuple<void (City::*)(), std::function<Animator*(City&)>, std::string, int> guides[] = {
        {&City::PlayFirstVisitAnimation, &City::mallAnimator, "m", 1},
        {&City::PlayGoToFurnitureAnimation, &City::furnitureAnimator, "mf", 1},
        {&City::PlayGoToBeautyPageant, &City::beautyPageantAnimator, "mfb", 0},
        {&City::PlayGoToPetShop, &City::petShopAnimator, "mfbpa", 1},
        {&City::PlayGoToMallAnimation, &City::mallAnimator, "mfbp", 1},
        {&City::PlayGoToBeautySalonAnimation, &City::beautySalonAnimator, "mfbps", 1},
        {&City::PlayGoToArena, &City::arenaAnimator, "mfbpsa", 0},
        {&City::PlayGoToLadyClub, &City::ladyClubAnimator, "mfbpsal", 1},
        {&City::PlayGoToPartyCenter, &City::partyCenterAnimator, "mfbpsaly", 1},
        {&City::PlayGoToCarnival, &City::carnivalAnimator, "mfbpsalyv", 1},
    };
    for (const auto& [guide, building, open, callbacks] : guides) {
        // The city is entered anew for each guide, and the counter starts again at 0, so the
        // callbacks counted belong to this guide alone.
        City& city = Enter<City>("City");
        int arrivals = 0;
        city.onCityScrollCallback = {owner, [&] { ++arrivals; }};
        city.currentUnlockBuilding = UnlockBuildingSteps::PetStore;
        city.Scroller->SetEnabled(false);
        (city.*guide)();
        // The checks describe where the guide ends, so it gets time to finish its glide first.
        RunFor(4);

        EXPECT_EQ(OpenBuildings(city), open);
        EXPECT_EQ(arrivals, callbacks) << open;
        const Node& view = *city.Scroller->node;
        // The building's origin is measured in the view's own coordinates and must stay 60 units
        // clear of either side. In a view 1000 wide it may lie up to 440 from the middle.
        EXPECT_LT(std::abs(building(city)->node->LocalTo(view, {}).x), view.Size().x / 2 - 60) << open;
    }
}

// A building's name and "New" chip show whole in the screen, along their building, or not at all: never cut at its
// edge.
TEST_F(CityTest, ABuildingAtTheScreensEdgeKeepsItsSignsWholeOrOutOfSight) {
    PlayerData.isMallFirstVisited = false;
    PlayerData.isFurnitureStoreFirstVisited = false;
    City& city = Enter<City>("City");
    // Signs are judged against the part of the scroll area that also lies in the safe area, which
    // can be narrower than the canvas.
    const Rect view = city.Scroller->node->CanvasBounds().Intersection(Screen::CanvasSafeArea());
    int shown = 0;
    int hidden = 0;
    for (const float position : {0.f, 0.1f, 0.3f, 0.515f, 0.7f, 0.8f, 0.9f, 1.f}) {
        city.Scroller->SetHorizontalNormalizedPosition(position);
        Step(2);
        for (const Animator* building :
             {city.mallAnimator, city.contestAnimator, city.ladyClubAnimator, city.partyCenterAnimator,
              city.carnivalAnimator, city.petShopAnimator, city.furnitureAnimator, city.beautySalonAnimator}) {
            const Rect own = building->node->CanvasBounds();
            for (const std::string name : {"nameplate", "newMall", "newFurniture"}) {
                const Node* sign = building->node->Find(name);
                // A building may lack a sign of this name or have it switched off; neither counts
                // as shown or as hidden.
                if (!sign || !sign->IsActiveInTree()) continue;
                SCOPED_TRACE(building->node->Path() + "/" + name + " at " + std::to_string(position));
                const Group* group = sign->Get<Group>();
                // Only an alpha of exactly 0 counts as hidden. A half-faded sign must still pass
                // the edge checks.
                if (group && group->Alpha() == 0) {
                    ++hidden;
                    continue;
                }
                const Rect plate = sign->CanvasBounds();
                // A sign wholly beyond either side cannot be cut by the edge, so it is left out of
                // both counts.
                if (plate.max.x <= view.min.x || plate.min.x >= view.max.x) continue;
                ++shown;
                EXPECT_GE(plate.min.x, view.min.x);
                EXPECT_LE(plate.max.x, view.max.x);
                // One unit of slack on each side: a building from 100 to 300 may carry a sign from
                // 99 to 301.
                EXPECT_TRUE(plate.min.x >= own.min.x - 1 && plate.max.x <= own.max.x + 1);
                // What shows is not left where its building is mostly off the screen and no longer under it.
                EXPECT_GT(own.Intersection(view).Width(), 0);
            }
        }
    }
    // Without these two counts the test would pass even if the loops had met no sign at all.
    EXPECT_GT(shown, 0);
    EXPECT_GT(hidden, 0);
}

TEST_F(CityTest, AStreetsButtonLoadsTheSceneNamedAfterTheStreet) {
    // An empty node is enough for the target scene, since only the name of the active scene is
    // checked. The gate is a single button that carries the controller itself.
    Write("Scenes/Pets", "<Node/>");
    Write("Scenes/Gate", R"(<Button controller="EnterScene" button="."/>)");
    StaticData.streetType = StreetType::Pets;
    Enter<EnterScene>("Gate").node->Get<Button>()->onClick();
    Step(3);
    EXPECT_EQ(Scenes::Current().ActiveName(), "Pets");
}

} // namespace
} // namespace velmora
