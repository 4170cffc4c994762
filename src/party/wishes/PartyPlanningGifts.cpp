/*
 * Runs the screen where gifts are browsed, tried on and wished for. Three requests fill the
 * counter, the catalogue and the wish list, and either of the last two rebuilds the shelf when it
 * is answered. A category click picks the kind, a shelf click selects a gift, and a colour click
 * writes the colour into that same gift object. UpdateControls then decides whether it can be
 * wished for. The wish itself is a clone handed to the wish-list controller, whose add and remove
 * events come back here to move the counter and filter the shelf again.
 */
#include "party/wishes/PartyPlanningGifts.h"

#include <algorithm>

#include "base/Strings.h"
#include "core/net/WebCom.h"
#include "core/state/PartyHandOver.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "party/stores/PlanningStepFinished.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"

namespace velmora {

REGISTER_COMPONENT(PartyPlanningGifts);

bool PartyPlanningGifts::CanWish(const ItemBase& gift) {
    // The bound is inclusive: a gift with unlockLevel 5 opens at level 5.
    return PlayerData.level >= gift.unlockLevel;
}

void PartyPlanningGifts::OnCreate() {
    instance = this;
    // operator[] inserts an empty list, so a kind that the catalogue never names still has its
    // entry.
    for (const PartyGiftType type : PartyGifts::kTypes) giftsCategories[type];
    // The controller sends this key with its add and remove requests, so it must be set before the
    // first wish.
    partyPlanningWishList->step = Step();
    partyplanningGiftsScroller.Initiate(browsingShelf->itemsList);
    partyplanningGiftsScroller.onClick.Connect(this, &PartyPlanningGifts::PreviewWearItem);
    browsingShelf->SetHandleShown(false);
    colorPicker->onColorClick.Connect(this, &PartyPlanningGifts::PreviewWearColor);
    btnAddToWishList->onClick.Connect(this, &PartyPlanningGifts::AddItemToWishList);
    btnShopList->onClick.Connect(this, [this] { giftsPopUpController->Show(); });
    btnBack->onClick.Connect(this, &PartyPlanningGifts::OnBackButtonClicked);
    partyPlanningWishList->onItemAddEvent.Connect(this, &PartyPlanningGifts::OnCartAddRequestDone);
    partyPlanningWishList->onItemRemoveEvent.Connect(this, &PartyPlanningGifts::OnRemoveRequestDone);
    partyPlanningWishList->onStepCompletedEvent.Connect(this, &PartyPlanningGifts::OnStepCompleted);
    // The figure steps aside for the wishes.
    partyPlanningWishList->onShown.Connect(this, [this] { fittingRoom->MakeRoom(true); });
    GUIManager::instance->onLeavingScene.Connect(this, [](const std::string& scene) {
        if (scene == "PartyCenter") PartyHandOver.openPlanningOnLoad = true;
    });
}

void PartyPlanningGifts::OnStarted() {
    WebCom::instance->Request(this, "party/planning/get/step/data", {{"step", Step()}},
                              &PartyPlanningGifts::OnStepData);
    GUIManager::instance->TransitionToThisScene();
    WebCom::instance->Request(this, "party/planning/gifts/get/gifts", {{"step", Step()}, {"page", "0"}},
                              &PartyPlanningGifts::OnCatalogue);
    WebCom::instance->Request(this, "party/planning/gifts/get/wishlist", {{"page", "0"}, {"step", Step()}},
                              &PartyPlanningGifts::OnWishList);
    // Until a category is clicked, selectedGiftType keeps its default, Apartment, so early answers
    // fill the shelf with that kind.
    giftsPopUpController->Show();
}

// Gives a reference into the hand-over state, whereas the wish-list controller keeps the copy made
// in OnCreate.
const std::string& PartyPlanningGifts::Step() const {
    return PartyHandOver.PartyPlanningGifts.PartyPlanningStep;
}

// The three answers, in any order

void PartyPlanningGifts::OnStepData(const Json& answer) {
    if (!answer.IsObject()) return;
    // A step known here to be complete keeps OnStepCompleted from announcing it again.
    isCompleted = answer.TryGetBool("completed", isCompleted);
    const Json& data = answer["data"];
    if (!data.IsObject()) return;
    // Both counts are parsed from text, and one that does not parse becomes 0.
    currentCount = ParseInt(data["countGiftsInWishlist"].Text()).value_or(0);
    maxCount = ParseInt(data["maximumWishes"].Text()).value_or(0);
    ShowCount();
}

void PartyPlanningGifts::OnCatalogue(const Json& answer) {
    if (!answer.IsObject()) return;
    for (const Json& record : answer["gifts"]["gifts"].Items()) {
        const ItemPtr gift = PartyGifts::ParseCatalogueGift(record);
        if (!gift) continue;
        // No price is shown: a wish costs her nothing.
        gift->currencyType = Resource::None;
        // Appends without clearing, which relies on the catalogue being requested once, in
        // OnStarted.
        giftsCategories[PartyGifts::TypeOf(*gift)].push_back(gift);
    }
    // The sort is stable, so gifts that ComesBefore ranks equal stay in the order the server sent
    // them.
    for (auto& [type, gifts] : giftsCategories) std::ranges::stable_sort(gifts, PartyGifts::ComesBefore);
    AddCategoryViews();
    ShowCatalogue();
}

void PartyPlanningGifts::OnWishList(const Json& answer) {
    if (!answer.IsObject()) return;
    partyPlanningWishList->Load(answer);
    ShowCatalogue();
}

void PartyPlanningGifts::AddCategoryViews() {
    if (!categoryViews.empty()) return;
    for (const PartyGiftType type : PartyGifts::kTypes) {
        const Ref<PartyPlanningGiftCategoryView> view = Utilities::AddChild(categoriesContainer, categoryTemplate);
        view->Populate(type, Translate(PartyGifts::TitleTagOf(type)));
        view->button->onClick.Connect(this, [this, view] { OnCategoryClicked(view.Get()); });
        categoryViews.push_back(view);
    }
}

// Browsing

/// What the empty podium says: a pet's picture stands there once she picks one, and a pet's clothes need her own pet.
const char* PartyPlanningGifts::HintOf(PartyGiftType type) {
    if (type == PartyGiftType::Pets) return "goPetHint";
    if (type == PartyGiftType::PetClothes && !PlayerData.hasPet) return "goNoPetHint";
    // Pet clothes end up here too when she has a pet.
    return "goFurnitureHint";
}

void PartyPlanningGifts::OnCategoryClicked(PartyPlanningGiftCategoryView* view) {
    // Stored before anything is drawn, because ShowCatalogue reads it to choose the list.
    selectedGiftType = view->giftsType;
    for (const auto& each : categoryViews) each->SetSelected(each.Get() == view);
    Deselect();
    // A pet's clothes are shown without a pet when she has none.
    const StoreType figure = PartyGifts::FigureOf(selectedGiftType);
    StaticData.storeType = figure == StoreType::Pet && !PlayerData.hasPet ? StoreType::Furniture : figure;
    fittingRoom->SetHint(HintOf(selectedGiftType));
    fittingRoom->Reset();
    browsingShelf->ShowItems(Translate(PartyGifts::TitleTagOf(selectedGiftType)), false);
    ShowCatalogue();
    // ShowType raises onShown, which OnCreate wired to move the figure aside, so this follows the
    // fitting room's Reset.
    partyPlanningWishList->ShowType(selectedGiftType);
    giftsPopUpController->Hide();
}

std::vector<ItemColor> PartyPlanningGifts::ColorsOnOffer(const ItemBase& gift) const {
    // Works on a copy, so the gift keeps its full set of colours. With colours 1, 2 and 3 and a
    // wish in 2, furniture returns all three with 2 marked as owned, while any other kind returns
    // 1 and 3.
    std::vector<ItemColor> colors = gift.availableColors;
    const PartyPlanningWishListController& wishes = *partyPlanningWishList;
    if (PartyGifts::TypeOf(gift) == PartyGiftType::Apartment) {
        for (ItemColor& color : colors) color.isOwned = wishes.IsWished(gift, color.id);
    } else {
        std::erase_if(colors, [&](const ItemColor& color) { return wishes.IsWished(gift, color.id); });
    }
    return colors;
}

/// What she has wished for in every colour, or at all, waits off the list until a wish of it goes.
void PartyPlanningGifts::ShowCatalogue() {
    std::vector<ItemPtr> shown;
    for (const ItemPtr& gift : giftsCategories[selectedGiftType]) {
        const PartyGiftType type = PartyGifts::TypeOf(*gift);
        // Furniture is offered whatever she has wished for, since it may be wished for repeatedly.
        // Other coloured kinds stay while a colour is left, and colourless ones until a wish has
        // the same giftType and id.
        const bool isOffered = PartyGifts::HasColors(type)
                                   ? type == PartyGiftType::Apartment || !ColorsOnOffer(*gift).empty()
                                   : std::ranges::none_of(partyPlanningWishList->items, [&](const ItemPtr& wish) {
                                         return wish->giftType == gift->giftType && wish->id == gift->id;
                                     });
        if (isOffered) shown.push_back(gift);
    }
    // This method leaves selectedItem alone, so a caller must deal with a selected gift that has
    // just dropped off the list.
    partyplanningGiftsScroller.data = std::move(shown);
    partyplanningGiftsScroller.ReloadData();
}

void PartyPlanningGifts::PreviewWearItem(const ItemPtr& gift) {
    if (gift == partyplanningGiftsScroller.selectedItem) return Deselect();
    partyplanningGiftsScroller.Select(gift);
    // Drops the colour tab of the gift before, which UpdateControls would otherwise take for a
    // choice made on this one.
    colorPicker->SelectTab(nullptr);
    // Coloured gifts reach the figure by way of LoadItemColors and PreviewWearColor; the rest are
    // shown right here.
    if (PartyGifts::HasColors(PartyGifts::TypeOf(*gift))) return LoadItemColors();
    colorPicker->Clear();
    ShowOnFigure(gift);
    UpdateControls();
}

void PartyPlanningGifts::LoadItemColors(int preferredId) {
    const ItemPtr& gift = partyplanningGiftsScroller.selectedItem;
    if (!gift) return UpdateControls();
    const std::vector<ItemColor> colors = ColorsOnOffer(*gift);
    // A preferredId of -1 stands for no preference. Without a cell there is nothing to try on, and
    // only the controls are refreshed.
    ColorCellView* cell = colorPicker->ShowToTryOn(colors, GameColors::Category::Clothes, preferredId);
    if (!cell) return UpdateControls();
    PreviewWearColor(cell);
}

void PartyPlanningGifts::PreviewWearColor(const Ref<ColorCellView>& colorCell) {
    // Held by value, so the calls below work on one gift even if the selection changes meanwhile.
    const ItemPtr gift = partyplanningGiftsScroller.selectedItem;
    if (!gift || !colorCell) return;
    colorPicker->SelectTab(colorCell);
    // The colour is kept on the catalogue's own object; AddItemToWishList clones it from there,
    // and OnRemoveRequestDone reads it to restore the picker.
    gift->selectedColor = colorCell->data.itemColor;
    ShowOnFigure(gift);
    UpdateControls();
}

void PartyPlanningGifts::ShowOnFigure(const ItemPtr& gift) {
    switch (PartyGifts::TypeOf(*gift)) {
        case PartyGiftType::Pets:
            // Fills the placeholders of the address: with id 12 and colour 3, "$id/$color" becomes
            // "12/3".
            return fittingRoom->ShowPicture(
                Replace(Replace(gift->modelUri, "$color", std::to_string(gift->selectedColor.id)), "$id", gift->id));
        case PartyGiftType::LadyAppearance:
            // The cast is unchecked: gifts of the two appearance kinds must really be
            // HumanAppearance objects.
            return fittingRoom->TryOnFeature(std::static_pointer_cast<HumanAppearance>(gift), StoreType::Lady);
        case PartyGiftType::BoyAppearance:
            return fittingRoom->TryOnFeature(std::static_pointer_cast<HumanAppearance>(gift), StoreType::Boy);
        case PartyGiftType::PetClothes:
            // Only the fitting is refused. The gift stays selected, and the UpdateControls that
            // follows may still enable the wish button.
            if (!PlayerData.hasPet)
                return GUIManager::instance->ShowErrorPopup(Translate("pets_not_owned_pet_message"));
            return fittingRoom->TryOnAlone(gift);
        default: return fittingRoom->TryOnAlone(gift);
    }
}

// Every kind of gift is wished for on the same terms: the level.
void PartyPlanningGifts::UpdateControls() {
    const ItemPtr& gift = partyplanningGiftsScroller.selectedItem;
    const bool hasColors = gift && PartyGifts::HasColors(PartyGifts::TypeOf(*gift));
    // A coloured gift counts as chosen only with a colour tab selected. hasChoice also implies a
    // gift, so the && below never dereferences null. A gift above her level still opens its
    // colours, but the button stays off.
    const bool hasChoice = gift && (!hasColors || colorPicker->selectedTab);
    colorPickerTween->Play(hasColors && colorPicker->selectedTab);
    addToCartButtonTween->Play(hasChoice && CanWish(*gift));
    btnAddToWishList->SetInteractable(hasChoice && CanWish(*gift));
}

void PartyPlanningGifts::Deselect() {
    partyplanningGiftsScroller.Select(nullptr);
    colorPicker->SelectTab(nullptr);
    UpdateControls();
}

// Wishing

void PartyPlanningGifts::AddItemToWishList() {
    const ItemPtr& gift = partyplanningGiftsScroller.selectedItem;
    // Repeats the conditions of UpdateControls, so a click that arrives while the button should be
    // off sends nothing.
    if (!gift || !CanWish(*gift)) return;
    if (PartyGifts::HasColors(PartyGifts::TypeOf(*gift)) && !colorPicker->selectedTab) return;
    // A clone, because later colour clicks rewrite selectedColor on the catalogue's gift and would
    // otherwise recolour the wish.
    const ItemPtr copy = gift->Clone();
    copy->isSelected = false;
    // IsWished and ShowCatalogue match wishes by giftType as well as id, so the copy must carry
    // it.
    copy->giftType = gift->giftType;
    partyPlanningWishList->AddGift(copy);
}

void PartyPlanningGifts::OnCartAddRequestDone(const ItemPtr& wish) {
    // The counter spans all kinds, so it moves before the check that the wish belongs to the kind
    // on show.
    ++currentCount;
    ShowCount();
    SoundManager::instance->PlayOneShot("Sounds/Pin");
    if (PartyGifts::TypeOf(*wish) != selectedGiftType) return;
    // The list that went with her last wish of the kind comes back with the next one, whatever its kind.
    if (!partyPlanningWishList->IsShown()) partyPlanningWishList->ShowType(selectedGiftType);

    const ItemPtr& gift = partyplanningGiftsScroller.selectedItem;
    // She may have selected another gift while the request was under way; that selection is then
    // left as it is.
    const bool wasShown = gift && gift->id == wish->id;
    ShowCatalogue();
    if (!wasShown) return;
    // Compares pointers, which works because the shelf holds the catalogue's own objects and not
    // clones.
    const bool isStillOffered = std::ranges::count(partyplanningGiftsScroller.data, gift) > 0;
    if (!isStillOffered || !PartyGifts::HasColors(selectedGiftType)) return Deselect();
    // Furniture asks for the colour just wished for, as it can be wished for again. For other
    // kinds that colour has left the list: a dress in 1, 2 and 3 wished for in 2 reloads with 1
    // and 3 and no preference.
    LoadItemColors(selectedGiftType == PartyGiftType::Apartment ? wish->selectedColor.id : -1);
}

void PartyPlanningGifts::OnRemoveRequestDone(const ItemPtr& wish) {
    // Stops at 0, for instance when the step's data never arrived and the count began there.
    currentCount = std::max(currentCount - 1, 0);
    ShowCount();
    if (PartyGifts::TypeOf(*wish) != selectedGiftType) return;
    ShowCatalogue();
    // Rebuilds the picker so that the freed colour returns, asking for the colour she was trying
    // on.
    if (const ItemPtr& gift = partyplanningGiftsScroller.selectedItem; gift && gift->id == wish->id)
        LoadItemColors(gift->selectedColor.id);
    // Her last wish of the kind gone, the panel goes too, and the figure has the room again.
    if (partyPlanningWishList->WishesOf(selectedGiftType).empty()) {
        partyPlanningWishList->Hide();
        fittingRoom->MakeRoom(false);
    }
}

void PartyPlanningGifts::OnStepCompleted() {
    // std::exchange sets the flag and returns its old value, so the window opens at most once.
    if (std::exchange(isCompleted, true)) return;
    PlanningStepFinished::Show(*node);
}

void PartyPlanningGifts::ShowCount() {
    totalCountLabel->SetText(fmt::format("{}/{}", currentCount, maxCount));
}

void PartyPlanningGifts::OnBackButtonClicked() {
    PartyHandOver.openPlanningOnLoad = true;
    GUIManager::instance->TransitionToNextScene("PartyCenter");
}

} // namespace velmora
