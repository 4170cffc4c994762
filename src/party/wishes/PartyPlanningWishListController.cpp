/*
 * Keeps the wishes twice, as one flat list and as lists by kind, and asks the server before an add
 * or a removal touches either. A good answer changes both lists, redraws the rows and then raises
 * the event that the gift screen listens to; a failed one changes nothing. The panel draws the
 * list of the current giftType, so a wish of another kind is filed without appearing.
 */
#include "party/wishes/PartyPlanningWishListController.h"

#include <algorithm>

#include "core/net/Answers.h"
#include "core/net/WebCom.h"

namespace velmora {
namespace {

// Ignores giftType because its callers search the list of a single kind; IsWished goes through the
// flat list and has to compare it.
bool IsSameWish(const ItemBase& a, const ItemBase& b) {
    return a.id == b.id && a.selectedColor.id == b.selectedColor.id;
}

} // namespace

REGISTER_COMPONENT(PartyPlanningWishListController);

void PartyPlanningWishListController::OnCreate() {
    partyWishListScroller.Initiate(wishList);
    partyWishListScroller.onRemoveClick.Connect(this, &PartyPlanningWishListController::RemoveGift);
    // Load skips wishes whose kind has no entry here, so without this seeding it would drop them
    // all.
    for (const PartyGiftType type : PartyGifts::kTypes) giftsCartCategories[type];
}

void PartyPlanningWishListController::Load(const Json& answer) {
    const Json& gifts = answer["gifts"];
    if (!gifts.IsObject()) return;
    for (const Json& entry : gifts["gifts"].Items()) {
        const ItemPtr wish = PartyGifts::ParseWish(entry);
        if (!wish || !giftsCartCategories.contains(PartyGifts::TypeOf(*wish))) continue;
        wish->currencyType = Resource::None;
        items.push_back(wish);
        giftsCartCategories[PartyGifts::TypeOf(*wish)].push_back(wish);
    }
    ShowRows();
}

const std::vector<ItemPtr>& PartyPlanningWishListController::WishesOf(PartyGiftType type) const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::vector<ItemPtr> none;
    const auto found = giftsCartCategories.find(type);
    return found == giftsCartCategories.end() ? none : found->second;
}

bool PartyPlanningWishListController::IsWished(const ItemBase& gift, int colorId) const {
    return std::ranges::any_of(items, [&](const ItemPtr& wish) {
        return wish->giftType == gift.giftType && wish->id == gift.id && wish->selectedColor.id == colorId;
    });
}

void PartyPlanningWishListController::ShowType(PartyGiftType type) {
    giftType = type;
    // Set before onShown is raised, so a listener that asks IsShown gets true. The signal fires on
    // every call, even with the panel already out.
    isShown = true;
    panelPositionTween->Play(true);
    onShown();
    ShowRows();
}

void PartyPlanningWishListController::Hide() {
    isShown = false;
    panelPositionTween->Play(false);
}

// Adding and removing

void PartyPlanningWishListController::AddGift(const ItemPtr& copy) {
    const bool isFurniture = PartyGifts::TypeOf(*copy) == PartyGiftType::Apartment;
    // A repeat in the same colour is refused here without a request, except for furniture.
    if (shouldWaitForAddGiftResponse || (!isFurniture && IsWished(*copy, copy->selectedColor.id))) return;
    WebCom::instance->Request(this, "party/planning/gifts/add/gift",
                              {{"step", step}, {"gift_id", copy->giftId}, {"color", copy->selectedColor.id}},
                              [this, copy](const Json& answer) { OnGiftAdded(answer, copy); },
                              {.holding = shouldWaitForAddGiftResponse});
}

// The wish is filed by its own kind, whichever kind she looks at by now.
void PartyPlanningWishListController::OnGiftAdded(const Json& answer, const ItemPtr& copy) {
    if (!answer.Has("status") || ShowFailure(answer)) return;
    copy->currencyType = Resource::None;
    // Only the first wish of a piece in a colour brings its points.
    const auto isSame = [&copy](const ItemPtr& wish) { return IsSameWish(*wish, *copy); };
    std::vector<ItemPtr>& wishes = giftsCartCategories[PartyGifts::TypeOf(*copy)];
    // Has to run before the copy is filed, or the copy would match itself and lose its points
    // every time.
    if (std::ranges::any_of(wishes, isSame)) copy->fashionPoints = 0;
    items.push_back(copy);
    wishes.push_back(copy);
    ShowRows();
    onItemAddEvent(copy);
    // Comes after onItemAddEvent, so the counter already includes this wish when the step is
    // announced as complete.
    if (answer["status"].Text() == "2") onStepCompletedEvent();
}

void PartyPlanningWishListController::RemoveGift(const ItemPtr& wish) {
    if (isRemoving) return;
    WebCom::instance->Request(this, "party/planning/gifts/remove/gift",
                              {{"step", step}, {"gift_id", wish->giftId}, {"color", wish->selectedColor.id}},
                              [this, wish](const Json& answer) { OnGiftRemoved(answer, wish); },
                              {.holding = isRemoving});
}

void PartyPlanningWishListController::OnGiftRemoved(const Json& answer, const ItemPtr& wish) {
    if (!answer.Has("status") || ShowFailure(answer)) return;
    std::vector<ItemPtr>& wishes = giftsCartCategories[PartyGifts::TypeOf(*wish)];
    // Erases by pointer, so only one of two identical furniture wishes goes. Nothing erased means
    // it was already gone, and no event is raised that would lower the count twice.
    if (std::erase(items, wish) == 0) return;
    std::erase(wishes, wish);
    // Its points go to another wish of that piece in that colour.
    const auto heir = std::ranges::find_if(wishes, [&wish](const ItemPtr& each) { return IsSameWish(*each, *wish); });
    // Of two equal chairs with 50 and 0 points, removing the first hands 50 to the second;
    // removing the second changes nothing.
    if (heir != wishes.end() && wish->fashionPoints > 0) (*heir)->fashionPoints = wish->fashionPoints;
    ShowRows();
    onItemRemoveEvent(wish);
}

void PartyPlanningWishListController::ShowRows() {
    const std::vector<ItemPtr>& wishes = WishesOf(giftType);
    // Counts the kind on show only, unlike the total on the gift screen.
    countLabel->SetText(std::to_string(wishes.size()));
    partyWishListScroller.data = wishes;
    partyWishListScroller.ReloadData();
}

} // namespace velmora
