#include "core/state/PlayerData.h"
#include "home/pets/shop/PetItemBind.h"
#include "home/pets/shop/PetShop.h"
#include "support/shell/ShellTest.h"
#include "tutorial/scripts/pets/PetsTutorial.h"

namespace velmora {
namespace {

class PetsTutorialTest : public ShellTest {};

Rect Opening(const Node& place) {
    const Insets padding = PetsTutorial::PlacePadding(place);
    return place.CanvasBounds().Inset({-padding.top, -padding.right, -padding.bottom, -padding.left});
}

// The sign below a pet's place, its price or the level that it asks, is what she reads before she picks it: the
// opening leaves none of it dark.
TEST_F(PetsTutorialTest, TheOpeningAroundAPetsPlaceTakesInItsSign) {
    PlayerData.level = 5;
    Scenes::Current().Load("PetShop");
    Step(3);
    Answer("pets/get/list", R"({})");
    Step(1);
    Answer("pets/get/store", R"({"1": {"pet_id": "1", "price": "200", "currency": "1", "min_level": "1"},
        "2": {"pet_id": "2", "price": "40", "currency": "3", "min_level": "99"}})");
    Step(3);
    PetShop& shop = *Ref<PetShop>(FindAnywhere<PetShop>());
    // On sale, with its price; locked, with the level that it asks.
    for (const int place : {0, 1}) {
        const Node& placeNode = *shop.petsPredefindedPlaceholders[place];
        const auto* bind = placeNode.GetInChildren<PetItemBind>();
        ASSERT_NE(bind, nullptr) << place;
        const Rect signs = bind->ShownSignsBounds();
        ASSERT_FALSE(signs.IsEmpty()) << place;
        EXPECT_EQ(Opening(placeNode).Union(signs), Opening(placeNode)) << place;
    }
}

} // namespace
} // namespace velmora
