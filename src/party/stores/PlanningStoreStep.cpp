/*
 * Reads a step answer into a plain record, and hands its loyalty card to the game's shared player
 * data. Parsing changes nothing outside the record, so the card takes effect only when the caller
 * hands it over. The promotion stays in the record for the caller to use.
 */
#include "party/stores/PlanningStoreStep.h"

#include <algorithm>

#include "base/Strings.h"
#include "core/state/AnswerReads.h"
#include "core/state/PlayerData.h"

namespace velmora {
namespace {

/// Counts, prices and percentages are whole numbers; anything else reads as 0.
int WholeNumber(const Json& value) {
    const std::optional<int> number = ParseInt(value.Text());
    return number.value_or(0);
}

} // namespace

PlanningStoreStep PlanningStoreStep::Parse(const Json& answer) {
    PlanningStoreStep step;
    if (!answer.IsObject()) return step;
    step.isCompleted = answer.TryGetBool("completed");
    if (answer.Has("step")) step.stepKey = answer["step"].Text();

    const Json& data = answer["data"];
    step.hasData = data.IsObject();
    // The promotion is read further down, so an answer without a data object yields none, even if
    // it names one.
    if (!step.hasData) return step;
    ReadIfPresent(data, "cartType", step.cartType);
    ReadIfPresent(data, "storeId", step.storeId);
    // "goal" wins over "hireGoal", "clothesBought" over "hiredItems".
    if (data.Has("hiredItems")) step.currentCount = WholeNumber(data["hiredItems"]);
    if (data.Has("hireGoal")) step.goalCount = WholeNumber(data["hireGoal"]);
    if (data.Has("goal")) step.goalCount = WholeNumber(data["goal"]);
    // Later reads overwrite earlier ones, so the order decides: a "hireGoal" of 5 and a "goal" of
    // 8 give 8.
    if (data.Has("clothesBought")) step.currentCount = WholeNumber(data["clothesBought"]);

    if (const Json& card = data["loyalCard"]; card.IsObject())
        step.loyaltyCard = LoyaltyCard{.id = WholeNumber(card["id"]), .discount = WholeNumber(card["discount"])};
    else
        step.keepsLoyaltyCard = data.Has("loyalCard");
    // A negative percentage becomes 0, so a test for more than 0 is enough to tell whether there
    // is a promotion.
    if (answer.Has("has_promotion")) step.promotionDiscount = std::max(WholeNumber(answer["promotion_percent"]), 0);
    return step;
}

std::optional<StoreType> PlanningStoreStep::StoreOf(const std::string& stepKey) {
    if (stepKey == "hiredecorations") return StoreType::Furniture;
    if (stepKey == "ladyoutfit") return StoreType::Lady;
    if (stepKey == "fianceoutfit") return StoreType::Boy;
    return std::nullopt;
}

void PlanningStoreStep::HandOverLoyaltyCard() const {
    if (keepsLoyaltyCard) return;
    PlayerData.isLoyaltyCardAvailable = loyaltyCard.has_value();
    // Without a card only the flag is cleared. The id and discount keep their old values, so
    // readers have to test the flag first, as `PartyStores::DiscountPercent` does.
    if (!loyaltyCard) return;
    PlayerData.loyaltyCardId = loyaltyCard->id;
    PlayerData.loyaltyCardDiscount = loyaltyCard->discount;
}

int PlanningStoreStep::DiscountPercent() const {
    // The promotion replaces the card even when it is smaller: a promotion of 5 with a card of 10
    // gives 5.
    if (promotionDiscount > 0) return promotionDiscount;
    return loyaltyCard ? loyaltyCard->discount : 0;
}

} // namespace velmora
