#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace velmora {

class PetShop;
class Pets;
class ProfileController;
class Tutorial;

/// The pets' steps of the first play: through the city to the pet shop and a first pet bought, then home to the pets
/// panel and a first training. Each moves the tutorial on by itself.
class PetsTutorial : public Component {
public:
    Routine GetYourFirstPet();
    Routine PlayWithPet();
    Routine FindReferences();
    Routine FindProfileControllerReference();

    /// The margins of the opening around her pet at home: below the pet, her cushion, whose foot the button does
    /// not reach.
    static constexpr Insets kPetFigureMargins{10, 10, 60, 10};

    /// After the buy popup has closed: the purchase's notice is up, or she closed it without buying.
    static bool IsPurchaseNoticeOpen();
    /// The margins of the opening around a pet's place, which take in the sign below it: the price that she is to
    /// pay, or the level that it asks.
    static Insets PlacePadding(const Node& place);
    /// Where a bubble of the shop stands, in the units of `Tutorial::ShowBigTooltip`: over the counter, just below
    /// the top row's signs and above the bottom row's pets, with every sign kept in sight; `usual` where the rows
    /// leave it no room above the footer.
    static Vec2 BetweenShelves(Tutorial& overlay, const PetShop& shop, Vec2 usual);
    /// The shop's bubbles leave the row's arrow in sight, every sign on the screen, the shop's name, the footer, and
    /// then every pet's face.
    static void KeepShelvesInSight(Tutorial& overlay, const PetShop& shop);
    /// While her pet's room is open over Home, the bubbles leave the pet's card and the room's ways out in sight: the
    /// wardrobe, the store and the pet shop, low on the screen where the bubbles' places fall.
    static void KeepPetRoomInSight(Tutorial& overlay);

    Ref<PetShop> petShop;
    Ref<ProfileController> profileController;
    Ref<Pets> pets;

private:
    Routine LeadToPetShop();
    Routine PickAndBuy();
};

} // namespace velmora
