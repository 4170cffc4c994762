#pragma once

#include <map>

#include "home/pets/shop/PetBuyPopup.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// The scene "PetShop": a row of places, each with a pet for sale or left empty by one that the lady has taken home.
class PetShop : public Component {
public:
    /// The opening scroll to the first pet for sale. It reaches its end even when there is nowhere to scroll to.
    PIECE(BetweenScrollRectPosition, scrollRectPos);
    PIECES(Node, petsPredefindedPlaceholders);
    PIECE(PetBuyPopup, petBuyPopup);

    /// She has a pet of the shop's row already, whose place stands empty.
    bool OwnsAPet() const;

private:
    void OnStarted() override;
    void OnOwnedPetsDone(const Json& answer);
    void OnStoreDone(const Json& answer);

    /// Returns the places that got a pet.
    std::vector<int> UpdatePetBinds();
    void ScrollToFirstPet(const std::vector<int>& filledPlaces);

    PIECE(PetItemBind, petItemBind);
    PIECE(Node, scrollContentRect);
    PIECE(Node, scrollArrow);
    PROPERTY(std::string, audioAmbient, {});
    /// By id, which is the order of the places.
    std::map<int, PetData> petRepo;
};

} // namespace velmora
