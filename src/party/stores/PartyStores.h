#pragma once

#include "party/stores/PartyStore.h"
#include "party/stores/PlanningStoreStep.h"

namespace velmora {

/// The store of a planning step: the lady's outfit, the fiance's, or the decorations that are hired for the party.
/// The step key and the party are `PartyHandOver.PartyStores`'s. What is bought counts towards the step's goal.
class PartyStores : public PartyStore {
public:
    static inline Ref<PartyStores> instance;

    // The promotion of the last step answer; the loyalty card is `PlayerData`'s, as for every cart.
    static inline bool isPromotionAvailable = false;
    static inline int promotionDiscount = 0;

    int currentCount = 0;
    int goalCount = 0;
    bool isCompleted = false;

private:
    void OnCreate() override;
    void OnStarted() override;

    void OnStepData(const Json& answer);
    void RequestPage(int page) override;
    void OnBought(int count) override;
    void ShowCount();
    void OnBackButtonClick() override;

    /// The discount that the cart's totals take, and the part of it that is the store's promotion.
    static int DiscountPercent();
    static int SalePercent();
    CartProtocol CartOf(StoreType store, const std::string& stepKey) const;
    void ShowPromotion();

    PIECE(Node, goCount);
    PIECE(Label, countLabel);
    PIECE(Node, goDiscountContainer);
    PIECE(Label, txtDiscountAmount);

    std::string storeId;
    std::string cartType;
};

} // namespace velmora
