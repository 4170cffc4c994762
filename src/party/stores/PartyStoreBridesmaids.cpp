/*
 * Sells the clothes of the bridesmaid task on top of the paging, fitting and cart code of the base
 * store. Loading the cart sends no cart type, so the cart can be asked for before the first page
 * has named one. Each page answer also brings the task's cart type and discount, and `OnTaskData`
 * brings the cart and the discount badge up to date with them before it returns the clothes for
 * the list.
 */
#include "party/stores/PartyStoreBridesmaids.h"

#include "base/Unicode.h"
#include "core/state/PartyHandOver.h"
#include "core/text/Translation.h"
#include "party/stores/PlanningCarts.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

constexpr char kStep[] = "bridesmaids";

const std::string& PartyId() {
    return PartyHandOver.PartyStoreBridesmaids.PartyId;
}

} // namespace

REGISTER_COMPONENT(PartyStoreBridesmaids);

void PartyStoreBridesmaids::OnCreate() {
    PartyStore::OnCreate();
    // The cart type is still empty here and is filled in by a page answer. `discount` starts at
    // -1, which the `std::max` turns into 0, so that an unknown discount never raises a price.
    cartController->UseProtocol(
        PlanningCarts::OfBridesmaids(PartyId(), cartType, [this] { return std::max(discount, 0); }));
}

void PartyStoreBridesmaids::OnStarted() {
    GUIManager::instance->TransitionToThisScene();
    txtStoreTitle->SetText(Translate("planning_store_title_bridesmaids"));
    cartController->GetCart();
    OpenStore(StoreType::Lady);
}

void PartyStoreBridesmaids::RequestPage(int page) {
    PostFields fields{{"task_id", TaskId}};
    if (!PartyId().empty()) fields.Add("party_id", PartyId());
    if (page > 1) fields.Add("page", page);
    fields.Add("step", kStep);
    partyItemsScroller.Request("party/planning/bridesmaids/get/task", std::move(fields),
                               [this, page](const Json& answer) { return OnTaskData(answer, page); });
}

ListPage<ItemPtr> PartyStoreBridesmaids::OnTaskData(const Json& answer, int page) {
    if (!answer.IsObject()) return {};
    // The protocol keeps its own copy of the cart type. When the type changes, a new protocol has
    // to be made, or adds and removals would go on naming the old cart.
    if (answer.Has("cartType") && answer["cartType"].Text() != cartType) {
        cartType = answer["cartType"].Text();
        cartController->UseProtocol(
            PlanningCarts::OfBridesmaids(PartyId(), cartType, [this] { return std::max(discount, 0); }));
    }
    if (answer.Has("discount")) discount = answer.TryGetInt("discount");
    ShowDiscount(answer.Has("discount"));
    // The protocol reads `discount` through its lambda, so this has to come after the field is
    // set.
    cartController->UpdatePrices();
    return PartyItemsScroller::ParsePage(answer["clothes"], storeType, page, ItemsPerPage);
}

void PartyStoreBridesmaids::ShowDiscount(bool isGiven) {
    goDiscountContainer->SetActive(isGiven && discount > 0);
    txtDiscountAmount->SetText(Isolated(fmt::format("-{}%", discount)));
}

void PartyStoreBridesmaids::OnBackButtonClick() {
    GUIManager::instance->TransitionToNextScene("PartyCenter");
}

} // namespace velmora
