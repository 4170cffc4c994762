/*
 * Runs the store of one planning step in two stages: the step's data is asked for first, and its
 * answer decides the title, the cart and the figure, after which the cart and the first page are
 * loaded. Purchases raise the step's count, and reaching the goal brings up the finished popup.
 * The promotion is kept in static fields because the cart protocol gets its percentages from
 * static functions, which have no store object to read.
 */
#include "party/stores/PartyStores.h"

#include "base/Unicode.h"
#include "core/net/WebCom.h"
#include "core/state/PartyHandOver.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "party/stores/PlanningCarts.h"
#include "party/stores/PlanningStepFinished.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

const char* TitleOf(StoreType store) {
    switch (store) {
        case StoreType::Lady: return "planning_store_title_ladyoutfit";
        case StoreType::Boy: return "planning_store_title_fianceoutfit";
        default: return "planning_store_title_hiredecorations";
    }
}

} // namespace

REGISTER_COMPONENT(PartyStores);

void PartyStores::OnCreate() {
    instance = this;
    ItemsPerPage = 15;
    PartyStore::OnCreate();
    // Her card comes with the step, not from the VIP shop.
    cartController->UseProtocol(CartOf(storeType, PartyHandOver.PartyStores.PartyPlanningStep));
    // Back, by any way, reopens the planning window.
    GUIManager::instance->onLeavingScene.Connect(this, [](const std::string& scene) {
        if (scene == "PartyCenter") PartyHandOver.openPlanningOnLoad = true;
    });
}

void PartyStores::OnStarted() {
    GUIManager::instance->TransitionToThisScene();
    WebCom::instance->Request(this, "party/planning/get/step/data",
                              {{"step", PartyHandOver.PartyStores.PartyPlanningStep}}, &PartyStores::OnStepData);
}

int PartyStores::SalePercent() {
    return isPromotionAvailable ? promotionDiscount : 0;
}

// A promotion is named on a row of the cart, as her card is, so that the total below the prices is explained.
CartProtocol PartyStores::CartOf(StoreType store, const std::string& stepKey) const {
    // The cart type is copied into the protocol, so `OnStepData` has to store the answer's type
    // before it calls this.
    CartProtocol protocol =
        PlanningCarts::OfStep(store, stepKey, PartyHandOver.PartyStores.PartyId, cartType, DiscountPercent);
    protocol.salePercent = SalePercent;
    return protocol;
}

// The two discounts are not added up. With a promotion of 20 and a card of 10, this gives 20 and
// `SalePercent` gives 20 as well; without the promotion they give 10 and 0, so the whole discount
// is the card's.
int PartyStores::DiscountPercent() {
    if (isPromotionAvailable) return promotionDiscount;
    return PlayerData.isLoyaltyCardAvailable ? PlayerData.loyaltyCardDiscount : 0;
}

void PartyStores::OnStepData(const Json& answer) {
    if (!answer.IsObject()) return;
    const PlanningStoreStep step = PlanningStoreStep::Parse(answer);
    isCompleted = step.isCompleted;
    // Without a data object the counts, the cart type, the store id and the promotion stay as they
    // were.
    if (step.hasData) {
        cartType = step.cartType;
        storeId = step.storeId;
        currentCount = step.currentCount;
        goalCount = step.goalCount;
        // The card goes to `PlayerData` before the cart is loaded below, since `DiscountPercent`
        // looks for it there.
        step.HandOverLoyaltyCard();
        isPromotionAvailable = step.promotionDiscount > 0;
        promotionDiscount = step.promotionDiscount;
    }
    ShowPromotion();
    // An answer that names no step sets nothing more up, not even the count; a step without a store still shows it.
    if (!step.stepKey) return;
    ShowCount();
    const std::optional<StoreType> store = PlanningStoreStep::StoreOf(*step.stepKey);
    if (!store) return;

    txtStoreTitle->SetText(Translate(TitleOf(*store)));
    // Replaces the protocol from `OnCreate`, which was made before the cart type and the step's
    // store were known. It has to be in place before `GetCart`, because it parses the loaded
    // entries as goods of its store.
    cartController->UseProtocol(CartOf(*store, *step.stepKey));
    cartController->GetCart();
    // Comes last, as listing calls `RequestPage`, which sends the `storeId` taken from this
    // answer.
    OpenStore(*store);
}

void PartyStores::RequestPage(int page) {
    const std::string& step = PartyHandOver.PartyStores.PartyPlanningStep;
    // The page number is captured, so an answer is parsed as the page that was asked for.
    // Decorations are the answer itself, while an outfit's goods are under "clothes".
    const auto parse = [this, page](const Json& answer) {
        return MarkCartColors(storeType == StoreType::Furniture
                                  ? PartyItemsScroller::ParsePage(answer, storeType, page, ItemsPerPage)
                                  : PartyItemsScroller::ParsePage(answer["clothes"], storeType, page, ItemsPerPage));
    };
    switch (storeType) {
        case StoreType::Furniture:
            return partyItemsScroller.Request("party/planning/hiredecoration/get/items",
                                              {{"page", page}, {"step", step}}, parse);
        case StoreType::Lady:
            return partyItemsScroller.Request("party/planning/ladyoutfit/get/clothes",
                                              {{"step", step}, {"page", page}, {"storeId", storeId}}, parse);
        case StoreType::Boy:
            return partyItemsScroller.Request("party/planning/fianceoutfit/get/clothes",
                                              {{"step", step}, {"page", page}, {"storeId", storeId}}, parse);
        // Any other kind of store has no route here, so nothing is requested.
        default: return;
    }
}

void PartyStores::OnBought(int count) {
    currentCount += count;
    ShowCount();
    // `isCompleted` is set only once the goal is reached, because the left side is tested first.
    // With a goal of 5 and a count of 4, buying 2 gives 6, sets the flag and shows the popup; the
    // next purchase finds the flag set and returns. A step that the server already reported as
    // completed shows no popup either.
    if (currentCount < goalCount || std::exchange(isCompleted, true)) return;
    PlanningStepFinished::Show(*node);
}

// The prices on the shelf are before the promotion, which the cart takes off its totals: the badge says so at once.
void PartyStores::ShowPromotion() {
    goDiscountContainer->SetActive(isPromotionAvailable);
    txtDiscountAmount->SetText(Isolated(fmt::format("-{}%", promotionDiscount)));
}

void PartyStores::ShowCount() {
    goCount->SetActive(true);
    countLabel->SetText(fmt::format("{}/{}", currentCount, goalCount));
}

void PartyStores::OnBackButtonClick() {
    PartyHandOver.openPlanningOnLoad = true;
    GUIManager::instance->TransitionToNextScene("PartyCenter");
}

} // namespace velmora
