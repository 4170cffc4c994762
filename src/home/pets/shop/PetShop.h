#pragma once

#include <map>

#include "core/net/AnswerRetries.h"
#include "engine/ui/scroll/ScrollView.h"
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
    /// Her pets and the shop's have come, and there is something to show.
    bool IsLoaded() const { return isLoaded; }
    /// The first place that holds a pet she may take, or else any pet for sale; null while there is none.
    Node* FirstPetPlace() const;
    /// A guide that points at a place keeps the row from being scrolled away under the hand.
    void SetScrollable(bool isScrollable) { scroller->SetEnabled(isScrollable); }
    /// The arrow that shows more of the row, which a guide's words leave in sight.
    const Node* ScrollArrow() const { return scrollArrow.Get(); }

private:
    void OnStarted() override;
    void OnOwnedPetsDone(const Json& answer);
    void OnStoreDone(const Json& answer);
    /// An answer that brought no pet at all asks again, and the third in a row offers to reconnect.
    void AskAgain();
    Routine LoadAgain();
    /// A purchase that the server refused may be of a pet that she has already: her pets are asked for again.
    void RefreshOwned();
    void OnRefreshedOwned(const Json& answer);

    /// Returns the places that got a pet.
    std::vector<int> UpdatePetBinds();
    void ScrollToFirstPet(const std::vector<int>& filledPlaces);

    PIECE(ScrollView, scroller);
    PIECE(PetItemBind, petItemBind);
    PIECE(Node, scrollContentRect);
    PIECE(Node, scrollArrow);
    PROPERTY(std::string, audioAmbient, {});
    /// By id, which is the order of the places.
    std::map<int, PetData> petRepo;
    AnswerRetries storeRetries;
    RoutineHandle loadingAgain;
    bool isLoaded = false;
};

} // namespace velmora
