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

ItemType ItemTypeOf(StoreType store) {
    if (store == StoreType::Boy) return ItemType::Boy;
    return store == StoreType::Furniture ? ItemType::Furniture : ItemType::Lady;
}

} // namespace

REGISTER_COMPONENT(Mall);

void Mall::OnCreate() {
    for (const CategoriesView* view : {categoriesView.Get(), categoriesPanel.Get()})
        view->categoryList->onClick.Connect(this, &Mall::OnCategoryClicked);
    btnBack->onClick.Connect(this, [this] {
        ShowCategories();
        Ports::tutorialHooks.onMallItemsBackButtonClick();
    });
    btnBackToCollectionsPanel->onClick.Connect(this, [this] { mallSwitches->OnBackToCollectioClick(); });
    goBtnPets->Get<Button>()->onClick.Connect(this, [this] { mallSwitches->OpenPetsPopup(); });
    lockedByLevelThumb->button->onClick.Connect(this, &Mall::OnClickLockedByLevelBtn);
    btnShowLockedItems->onClick.Connect(this, &Mall::OnLockedCollectionClicked);

    mallShelf->onPageShown.Connect(this, [] { Ports::tutorialHooks.onMallCategorySelected(); });
    mallTryOn->onAddToCartClick.Connect(
        this, [this] { mallUnlock->IsLocked() ? mallUnlock->ShowUnlockPopup() : mallTryOn->AddItemToCart(); });
    WireSlidingPanel();

    GUIManager::instance->onLeavingScene.Connect(this, [](const std::string& scene) {
        if (scene != "MallStore") Reset();
    });
}

void Mall::WireSlidingPanel() {
    mallTryOn->onChanged.Connect(this, &Mall::UpdateSlidingPanel);
    draggablePanel->OnClickClosePanel = {this, [this] { mallShelf->ScrollToSelection(); }};
}

// It makes way for whatever is tried on, and for the open cart.
void Mall::UpdateSlidingPanel() {
    const bool isInTheWay = mallShelf->Selected() || mallTryOn->IsCartOpen();
    draggablePanel->isPanelHidden = false;
    isInTheWay ? draggablePanel->HidePanel() : draggablePanel->ShowPanel();
}

void Mall::OnStarted() {
    const StoreType store = StaticData.storeType;
    sceneBackground->SetSprite(Sprites::Load(fmt::format("{}/{}", backgroundsFolder, EnumName(store))));
    SoundManager::instance->PlayDefaultMusic(audioAmbient);
    GUIManager::instance->TransitionToThisScene();
    GUIManager::instance->SetPerformance(Performance::High);
    StaticData.isMallStoreCurrentDiscountAvailable = false;
    MarkFirstVisit();

    itemsType = ItemTypeOf(store);
    isBoutiqueCollection = false;
    if (store == StoreType::Pet) isCollection = false;
    if (!isCollection) collectionType = 0;

    fittingRoom->Reset();
    storesCartController->GetCart();
    if (store == StoreType::Pet) return ShowPetStore();
    isCollection ? ShowCollection() : ShowMall();
}

void Mall::MarkFirstVisit() {
    if (StaticData.storeType == StoreType::Furniture && !PlayerData.isFurnitureStoreFirstVisited)
        PlayerData.isFurnitureStoreFirstVisited = Utilities::SetVisitedLocation("isFurnitureStoreFirstVisited");

    const bool isMallItself = StaticData.storeType == StoreType::Lady && !isCollection && !isBoutiqueCollection;
    if (isMallItself && !PlayerData.isMallFirstVisited)
        PlayerData.isMallFirstVisited = Utilities::SetVisitedLocation("isMallFirstVisited");
}

// Categories

void Mall::ShowMall() {
    ShowCategories();
    goCategoriesLoading->SetActive(true);
    WebCom::instance->Request(this, "mall/get/categories", {{"mallType", itemsType}}, &Mall::OnGetAllCategories,
                              {.onEnd = {this, [this] { goCategoriesLoading->SetActive(false); }}});
}

void Mall::OnGetAllCategories(const Json& answer) {
    if (!answer.IsObject()) return;
    const MallCategoriesData mallCategories = MallCategoriesData::Parse(answer);
    if (mallCategories.unlockPrice) {
        collectionAccessPrice = mallCategories.unlockPrice->amount;
        collectionCurrencyType = static_cast<int>(mallCategories.unlockPrice->currency);
    }
    categoriesView->AddCategories(mallCategories.categoriesData);
    categoriesPanel->AddCategories(mallCategories.categoriesData);
    categoriesPosition->Replay();
    categoriesAreLoaded = true;
    if (mallCategories.HasLockedLevel() && !TutorialData.isEnabled && itemsType != ItemType::Boy)
        ShowLockedByLevelCard(mallCategories);
}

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
    Translation::SetText(clothesLevelUnlock, card.title);
}

void Mall::ShowCategories() {
    mallTryOn->DeselectItem();
    mallShelf->SetShown(false);
    categoriesView->SetActive(true);
    categoriesPosition->Replay();
    SetPageTitle(Translate("categories_panel_title"));
    draggablePanel->isCategoryPanelOn = true;
    draggablePanel->isItemsPanelOn = false;
}

// Pages

void Mall::OnCategoryClicked(const Ref<CategoryItemView>& categoryItemView) {
    if (categoryItemView->clothesUniqueCount < 1) {
        if (!TutorialData.isEnabled) GUIManager::instance->ShowErrorPopup(Translate("mall_items_list_empty"));
        return;
    }
    ShowPage(categoryItemView->categoryName, btnBack->node,
             {.route = "mall/get/category/items",
              .fields = {{"mallType", itemsType}, {"categoryId", categoryItemView->id}},
              .source = {.store = StaticData.storeType, .categoryId = categoryItemView->id}});
}

void Mall::ShowCollection() {
    mallSwitches->ShowForCollection();
    if (mallUnlock->IsLocked()) mallUnlock->ShowPriceBar();

    const std::string& id = StaticData.shopSelectedId;
    const bool isOutlet = collectionType == kLockedOutlet || collectionType == kOpenOutlet;
    PostFields fields;
    if (!isOutlet) fields.Add("mallType", mallType);
    ShowPage(collectionName, btnBackToCollectionsPanel->node,
             {.route = isOutlet ? "outletmall/collection/get/items" : "mall/get/collection/items",
              .fields = fields.Add("collectionId", id),
              .source = {.store = StaticData.storeType, .collectionId = id}});
}

void Mall::ShowPetStore() {
    ShowPage(Translate("mall_pet_store_title"), TutorialData.isEnabled ? nullptr : goBtnPets.Get(),
             {.route = "pets/get/store/clothes",
              .fields = {{"page", 0}, {"pet_id", StaticData.selectedPetId}},
              .source = {.store = StoreType::Pet, .petId = StaticData.selectedPetId}});
}

void Mall::OnClickLockedByLevelBtn() {
    lockedItemsPopupController->Show();
}

void Mall::OnLockedCollectionClicked() {
    collectionName.clear();
    mallUnlock->areLockedItemsShown = true;
    mallUnlock->ShowPriceBar();
    lockedItemsPopupController->Hide();
    draggablePanel->OnClosePanel();
    ShowPage(clothesLevelUnlock->Text(), btnBackToCollectionsPanel->node,
             {.route = "mall/nextlevelitems/get",
              .fields = {{"mallType", itemsType}},
              .source = {.store = StaticData.storeType},
              .emptyMessageTag = "mallstore_empty_store_message"});
}

void Mall::ShowPage(const std::string& title, const Node* wayBack, const MallShelf::PageRequest& request) {
    for (Node* button : {btnBack->node, btnBackToCollectionsPanel->node, goBtnPets.Get()})
        button->SetActive(button == wayBack);
    categoriesView->SetActive(false);
    SetPageTitle(title);
    mallShelf->Load(request);

    draggablePanel->isCategoryPanelOn = false;
    draggablePanel->isItemsPanelOn = true;
    UpdateSlidingPanel();
    draggablePanel->OpenItemsPanel();
}

void Mall::SetPageTitle(const std::string& title) {
    Translation::SetText(txtPageTitle, title);
    Translation::SetText(txtPanelTitle, title);
}

} // namespace velmora
