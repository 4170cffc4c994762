/*
 * Chooses what the mall scene shows from StaticData.storeType and the collection state in
 * MallEntry, then leaves the showing to the components beside it. OnCreate wires their signals,
 * and OnStarted settles the shared state before it branches to the pets' page, a collection or the
 * categories. Pages of items go through ShowPage, which loads the shelf and turns the browsing
 * panel to it. The categories' answer also brings the price that MallUnlock asks, passed on
 * through MallEntry's static fields.
 */
#include "shops/mall/Mall.h"

#include "core/net/WebCom.h"
#include "core/ports/TutorialPort.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "engine/render/Sprites.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"

namespace velmora {
namespace {

// Pet falls in with Lady here, which does no harm to its page: ShowPetStore sends the pet's id and
// not this type.
ItemType ItemTypeOf(StoreType store) {
    if (store == StoreType::Boy) return ItemType::Boy;
    return store == StoreType::Furniture ? ItemType::Furniture : ItemType::Lady;
}

} // namespace

REGISTER_COMPONENT(Mall);

void Mall::OnCreate() {
    browsingShelf->onCategoryClick.Connect(this, &Mall::OnCategoryClicked);
    browsingShelf->onBackClick.Connect(this, [this] {
        ShowCategories();
        Ports::tutorialHooks.onMallItemsBackButtonClick();
    });
    btnBackToCollectionsPanel->onClick.Connect(this, [this] { mallSwitches->OnBackToCollectioClick(); });
    goBtnPets->Get<Button>()->onClick.Connect(this, [this] { mallSwitches->OpenPetsPopup(); });
    lockedByLevelThumb->button->onClick.Connect(this, &Mall::OnClickLockedByLevelBtn);
    btnShowLockedItems->onClick.Connect(this, &Mall::OnLockedCollectionClicked);

    mallShelf->onPageShown.Connect(this, [] { Ports::tutorialHooks.onMallCategorySelected(); });
    // On a locked page the same button leads to the popup instead; once the unlocking succeeds,
    // MallUnlock calls AddItemToCart itself, so she need not tap again.
    mallTryOn->onAddToCartClick.Connect(
        this, [this] { mallUnlock->IsLocked() ? mallUnlock->ShowUnlockPopup() : mallTryOn->AddItemToCart(); });
    mallTryOn->onChanged.Connect(this, &Mall::UpdateSlidingPanel);

    // MallSwitches changes stores by loading "MallStore" again, and what it has just written to
    // MallEntry must last until OnStarted reads it.
    GUIManager::instance->onLeavingScene.Connect(this, [](const std::string& scene) {
        if (scene != "MallStore") Reset();
    });
}

// It makes way for whatever is tried on, and for the open cart.
void Mall::UpdateSlidingPanel() {
    browsingShelf->SetHandleShown(!mallShelf->Selected() && !mallTryOn->IsCartOpen());
}

void Mall::OnStarted() {
    const StoreType store = StaticData.storeType;
    sceneBackground->SetSprite(Sprites::Load(fmt::format("{}/{}", backgroundsFolder, EnumName(store))));
    SoundManager::instance->PlayDefaultMusic(audioAmbient);
    GUIManager::instance->TransitionToThisScene();
    GUIManager::instance->SetPerformance(Performance::High);
    StaticData.isMallStoreCurrentDiscountAvailable = false;
    // Comes before isBoutiqueCollection is cleared below, because a visit with that flag set must
    // not count as the first one to the mall itself.
    MarkFirstVisit();

    itemsType = ItemTypeOf(store);
    isBoutiqueCollection = false;
    if (store == StoreType::Pet) isCollection = false;
    // MallUnlock::IsLocked goes by this type, so one left from an earlier collection must not lock
    // the plain categories.
    if (!isCollection) collectionType = 0;

    fittingRoom->Reset();
    // If the answer finds entries in the cart, MallTryOn shows the cart panel over whichever page
    // is chosen below.
    storesCartController->GetCart();
    if (store == StoreType::Pet) return ShowPetStore();
    isCollection ? ShowCollection() : ShowMall();
}

void Mall::MarkFirstVisit() {
    if (StaticData.storeType == StoreType::Furniture && !PlayerData.isFurnitureStoreFirstVisited)
        PlayerData.isFurnitureStoreFirstVisited = Utilities::SetVisitedLocation("isFurnitureStoreFirstVisited");

    // The boy's and the pets' stores and all collections leave the mall's flag untouched.
    const bool isMallItself = StaticData.storeType == StoreType::Lady && !isCollection && !isBoutiqueCollection;
    if (isMallItself && !PlayerData.isMallFirstVisited)
        PlayerData.isMallFirstVisited = Utilities::SetVisitedLocation("isMallFirstVisited");
}

// Categories

void Mall::ShowMall() {
    if (StaticData.storeType == StoreType::Furniture) mallSwitches->ShowForFurniture();
    ShowCategories();
    goCategoriesLoading->SetActive(true);
    // The loading sign is taken down by onEnd and not by OnGetAllCategories, which returns early
    // when the answer is no object.
    WebCom::instance->Request(this, "mall/get/categories", {{"mallType", itemsType}}, &Mall::OnGetAllCategories,
                              {.onEnd = {this, [this] { goCategoriesLoading->SetActive(false); }}});
}

void Mall::OnGetAllCategories(const Json& answer) {
    if (!answer.IsObject()) return;
    const MallCategoriesData mallCategories = MallCategoriesData::Parse(answer);
    // AccessPrice in MallUnlock joins these two again for the price bar, the popup and the
    // payment, so they must be set together.
    if (mallCategories.unlockPrice) {
        collectionAccessPrice = mallCategories.unlockPrice->amount;
        collectionCurrencyType = static_cast<int>(mallCategories.unlockPrice->currency);
    }
    const bool isFurniture = itemsType == ItemType::Furniture;
    for (CategoryList* list : browsingShelf->CategoryLists())
        isFurniture ? list->ShowFurniture(mallCategories.categoriesData)
                    : list->ShowClothes(mallCategories.categoriesData);
    // Needs the lists filled, and must be done before categoriesAreLoaded is set, since the
    // tutorials wait for that flag.
    if (isFurniture && TutorialData.isEnabled) categoriesView->LeadWithTutorialCategories();
    categoriesAreLoaded = true;
    if (mallCategories.HasLockedLevel() && !TutorialData.isEnabled && itemsType != ItemType::Boy)
        ShowLockedByLevelCard(mallCategories);
}

// The thumb's path contains the number of the ItemType, so renumbering that enum would point the
// card at another picture.
void Mall::ShowLockedByLevelCard(const MallCategoriesData& mallCategories) {
    const bool isFurniture = itemsType == ItemType::Furniture;
    const EventsPopupCollectionData card{
        .title =
            Translate(isFurniture ? "mall_furniture_level" : "mall_clothes_level", mallCategories.lockedLevelClothes),
        .typeTranslated = Translate(isFurniture ? "hud_eventspopup_collection_info_furniture"
                                                : "hud_eventspopup_collection_info_lady"),
        .thumbUrl = fmt::format("img/mobile/thumbs/mall/{}.png", static_cast<int>(itemsType))};
    lockedByLevelThumb->SetActive(true);
    lockedByLevelThumb->PopulateRandomCollection(card);
    // More than a caption: OnLockedCollectionClicked reads this label's text back as the title of
    // its page.
    Translation::SetText(clothesLevelUnlock, card.title);
}

// What she is trying on stays on her while she looks through another category.
void Mall::ShowCategories() {
    // Reaches UpdateSlidingPanel by way of UpdateControls and onChanged, which is why this method
    // does not call it.
    mallTryOn->PutDownSelection();
    mallShelf->Close();
    browsingShelf->ShowCategories();
}

// Pages

void Mall::OnCategoryClicked(const Ref<CategoryItemView>& categoryItemView) {
    // An empty category never opens a page; during the tutorial the tap is ignored without a
    // message.
    if (categoryItemView->clothesUniqueCount < 1) {
        if (!TutorialData.isEnabled) GUIManager::instance->ShowErrorPopup(Translate("mall_items_list_empty"));
        return;
    }
    ShowPage(categoryItemView->categoryName,
             {.route = "mall/get/category/items",
              .fields = {{"mallType", itemsType}, {"categoryId", categoryItemView->id}},
              .source = {.store = StaticData.storeType, .categoryId = categoryItemView->id}});
}

void Mall::ShowCollection() {
    mallSwitches->ShowForCollection();
    if (mallUnlock->IsLocked()) mallUnlock->ShowPriceBar();

    const std::string& id = StaticData.shopSelectedId;
    // Either kind of outlet has its own route and sends the collection's id alone. For kOpenOutlet
    // that is "outletmall/collection/get/items" with collectionId; a regular collection asks
    // "mall/get/collection/items" and adds mallType.
    const bool isOutlet = collectionType == kLockedOutlet || collectionType == kOpenOutlet;
    PostFields fields;
    if (!isOutlet) fields.Add("mallType", mallType);
    btnBackToCollectionsPanel->SetActive(true);
    ShowPage(collectionName, {.route = isOutlet ? "outletmall/collection/get/items" : "mall/get/collection/items",
                              .fields = fields.Add("collectionId", id),
                              .source = {.store = StaticData.storeType, .collectionId = id}});
}

void Mall::ShowPetStore() {
    goBtnPets->SetActive(!TutorialData.isEnabled);
    // Relies on selectedPetId, which MallSwitches writes when a pet is found or picked, before it
    // loads this store.
    ShowPage(Translate("mall_pet_store_title"),
             {.route = "pets/get/store/clothes",
              .fields = {{"page", 0}, {"pet_id", StaticData.selectedPetId}},
              .source = {.store = StoreType::Pet, .petId = StaticData.selectedPetId}});
}

void Mall::OnClickLockedByLevelBtn() {
    lockedItemsPopupController->Show();
}

void Mall::OnLockedCollectionClicked() {
    // The unlock popup shows this name, and the next level's items belong to no named collection.
    collectionName.clear();
    // From here on IsLocked is true, so the add button opens the popup, and UnlockItems takes the
    // next level's route rather than the outlet's.
    mallUnlock->areLockedItemsShown = true;
    mallUnlock->ShowPriceBar();
    lockedItemsPopupController->Hide();
    browsingShelf->draggablePanel->OnClosePanel();
    btnBackToCollectionsPanel->SetActive(true);
    ShowPage(clothesLevelUnlock->Text(), {.route = "mall/nextlevelitems/get",
                                          .fields = {{"mallType", itemsType}},
                                          .source = {.store = StaticData.storeType},
                                          .emptyMessageTag = "mallstore_empty_store_message"});
}

void Mall::ShowPage(const std::string& title, const MallShelf::PageRequest& request) {
    mallShelf->Load(request);
    // Only OnCategoryClicked fills in categoryId, so the second argument is true for a category's
    // page and false for a collection, the pets' page and the next level's items.
    browsingShelf->ShowItems(title, !request.source.categoryId.empty());
    UpdateSlidingPanel();
}

} // namespace velmora
