/*
 * Runs one shop scene for three kinds of goods, asking Kind() wherever the kinds differ. Starting
 * the scene leads to the article request: at once for furniture, after the owned pets for pet
 * clothes, after the model has loaded for the lady. The answer fills the scrolling list and
 * itemsRepo, which pairs the same item objects with their prices. A tap chooses an item and
 * previews its first colour, and Buy sends the chosen item and colour. An accepted purchase lowers
 * the shared component counts; clothes bought in every colour leave the list, while furniture
 * stays and is marked as owned.
 */
#include "events/prize_games/fashion_machine/shop/FMShop.h"

#include <algorithm>

#include "base/Strings.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "engine/templates/Templates.h"
#include "engine/ui/scroll/RecyclingScroller.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"
#include "shell/rewards/RewardAnimations.h"

namespace velmora {

namespace {

// The routes of one kind are kept as a pair, so the list and the purchase of a kind are changed in
// one place.
struct KindRoutes {
    const char* articles;
    const char* purchase;
};

KindRoutes RoutesOf(MachineComponentType kind) {
    switch (kind) {
        case MachineComponentType::Furniture:
            return {"fashionmachine/get/store/furnitures", "fashionmachine/buy/furniture"};
        case MachineComponentType::Pet: return {"fashionmachine/get/store/petclothes", "fashionmachine/buy/petcloth"};
        // Lady clothes share this case with kinds that have none of their own; OnStarted requests
        // no articles for those.
        default: return {"fashionmachine/get/store/clothes", "fashionmachine/buy/cloth"};
    }
}

} // namespace

// The list

FMShopItemCellView* FMShopItemsRecycledList::SelectedCellView() const {
    // Only active cells are searched, by item pointer. A chosen item that is scrolled out of view
    // therefore gives null, and callers have to check for it.
    if (!selectedData) return nullptr;
    for (CellView* cell : scroller->ActiveCellViews()) {
        auto* view = dynamic_cast<FMShopItemCellView*>(cell);
        if (view && view->data == selectedData) return view;
    }
    return nullptr;
}

void FMShopItemsRecycledList::RemoveAt(int index) {
    // An index past the end is ignored, which RemoveBoughtOut relies on when its search finds
    // nothing.
    if (index < 0 || index >= static_cast<int>(data.size())) return;
    data.erase(data.begin() + index);
    // Each dataIndex has to equal the item's position. Removing place 1 of four leaves 0, 2, 3,
    // which become 0, 1, 2 here.
    for (int i = 0; i < static_cast<int>(data.size()); ++i) data[i]->dataIndex = i;
    scroller->ReloadInPlace();
}

// The scene

REGISTER_COMPONENT(FMShop);

ComponentRepository& FMShop::Repository() {
    // The repository is static and made on first use, so the shop can ask for counts before the
    // components popup has loaded them.
    if (!componentsRepo) componentsRepo = std::make_shared<ComponentRepository>();
    return *componentsRepo;
}

MachineComponentType FMShop::Kind() const {
    return StaticData.FashionMachineCurrentComponentType;
}

bool FMShop::IsBusy() const {
    // Previews and Buy both stop here while a purchase runs. The purchase handlers read the chosen
    // item and colour when the answer comes, so the choice must not change in between.
    return isBuyButtonSelected || GUIManager::instance->loadingCircle->IsActive();
}

void FMShop::OnCreate() {
    itemsScroller.Initiate<FMShopItemCellView>(itemsList, [this](FMShopItemCellView& view, ItemPtr& item) {
        view.Populate(item);
        // Cells are reused while scrolling, so one that is not chosen must be deselected
        // explicitly, or it could keep the highlight of the item it showed before.
        item&& itemsScroller.selectedData && item->id == itemsScroller.selectedData->id ? view.Select()
                                                                                        : view.DeSelect();
    });
    itemsScroller.onClick.Connect(this, &FMShop::PreviewWearItem);
    colorPicker->onColorClick.Connect(this, [this](const Ref<ColorCellView>& cell) { PreviewWearColor(cell.Get()); });
    buyButton->onClick.Connect(this, &FMShop::BuyClicked);
    btnComponents->onClick.Connect(this, &FMShop::OnClickComponentListButton);
    btnBack->onClick.Connect(this, &FMShop::OnBackButtonClicked);
}

void FMShop::OnStarted() {
    SoundManager::instance->PlayDefaultMusic();
    storePanel->SetActive(false);
    modelPartsController->SetActive(false);
    petModelController->SetActive(false);
    buyWindow->SetActive(false);
    furnitureModelImage->SetActive(false);
    switch (Kind()) {
        case MachineComponentType::Pet:
            // Owned pets come before the articles, because choosing pet clothes looks the pet up
            // in ownedPets.
            WebCom::instance->Request(this, "pets/get/info", {{"lady_id", PlayerData.lady_id}}, &FMShop::OnPets);
            break;
        case MachineComponentType::Furniture:
            storePanel->SetActive(true);
            RequestArticles();
            break;
        case MachineComponentType::Lady:
            // The handler is set before LoadModel, so a load that ends early still finds it. It
            // clears itself when it runs, so later loads of the model do not request the articles
            // again.
            modelPartsController->onModelLoaded = {this, [this] {
                                                       modelPartsController->onModelLoaded = {};
                                                       RequestArticles();
                                                   }};
            modelPartsController->SetActive(true);
            modelPartsController->LoadModel(false, false);
            storePanel->SetActive(true);
            break;
        default:
            // No shop sells this kind: show the empty scene rather than a cover that never lifts.
            GUIManager::instance->TransitionToThisScene();
            break;
    }
    // Nothing is chosen yet, so this shows the owned counts without a price.
    UpdateCurrentComponents();
}

std::map<std::string, Json> FMShop::ReadOwnedPets(const Json& answer) {
    std::map<std::string, Json> pets;
    for (const auto& [id, pet] : answer["pets"].Members()) {
        // A pet whose min_level reads as 0 does not count as hers. It is skipped before its body
        // is read, so it cannot refuse the whole answer.
        if (pet.TryGetInt("min_level") == 0) continue;
        // The result is dropped on purpose: the call is made for its exception. ShowPetOf hands
        // the stored Json to the model later.
        PetModelController::ReadBody(pet);
        pets[id] = pet;
    }
    return pets;
}

void FMShop::OnPets(const Json& answer) {
    // ReadOwnedPets builds its whole map before the loop moves anything, so an answer that throws
    // leaves ownedPets unchanged.
    for (auto& [id, pet] : ReadOwnedPets(answer)) ownedPets[id] = std::move(pet);
    // A list without a pet of hers sends her to the pet shop, as a missing list does: every tap on the clothes of a
    // pet she has none of would only be refused.
    if (ownedPets.empty()) {
        // This path never reaches OnArticles, which otherwise reveals the scene, so it has to be
        // revealed here.
        GUIManager::instance->TransitionToThisScene();
        GUIManager::instance->ShowErrorPopup(Translate("fashionmachine_no_pet_error"),
                                             {this, [] { GUIManager::instance->TransitionToNextScene("PetShop"); }},
                                             Translate("fashionmachine_no_pet_error_btn"));
        return;
    }
    petModelController->SetActive(true);
    RequestArticles();
    storePanel->SetActive(true);
}

void FMShop::RequestArticles() {
    WebCom::instance->Request(this, RoutesOf(Kind()).articles, {}, &FMShop::OnArticles);
}

// The concrete class matters later: pet checks cast the item to PetWear, and the model preview
// casts it to WearBase. A new kind needs a class that fits those casts.
ItemPtr FMShop::ReadItem(const Json& entry) const {
    switch (Kind()) {
        case MachineComponentType::Furniture: {
            auto item = std::make_shared<ItemBase>(entry, true);
            item->ParseAvailableColors(entry["colors"]);
            return item;
        }
        case MachineComponentType::Pet: return std::make_shared<PetWear>(entry, true);
        default: return std::make_shared<WearBase>(entry, true);
    }
}

void FMShop::OnArticles(const Json& answer) {
    itemsRepo.clear();
    std::vector<ItemPtr> items;
    for (const Json& entry : answer.Items()) {
        ItemPtr item = ReadItem(entry);
        // The size before the push is the item's own position: the first gets 0, the second 1.
        item->dataIndex = static_cast<int>(items.size());
        // The pointer is copied here before the next line moves it. List and repository then share
        // one object, which the searches by pointer depend on.
        itemsRepo.emplace_back(item, ParseComponentPrice(entry["components"]));
        items.push_back(std::move(item));
    }
    GUIManager::instance->TransitionToThisScene();
    itemsScroller.Show(std::move(items));
}

// Previews

void FMShop::PreviewWearItem(const ItemPtr& item) {
    // A second tap on the chosen item does nothing, so its chosen colour is kept.
    if (IsBusy() || !item || item == itemsScroller.selectedData) return;
    const auto* petWear = Kind() == MachineComponentType::Pet ? dynamic_cast<const PetWear*>(item.get()) : nullptr;
    // Clothes of a pet she lacks are refused before anything changes, so the earlier choice stays.
    // It also guarantees that the lookup with at() in ShowPetOf finds its pet.
    if (petWear && !ownedPets.contains(petWear->petId)) {
        GUIManager::instance->ShowErrorPopup(Translate("fashionmachine_selected_pet_not_bought"));
        return;
    }
    // The old cell must be deselected before selectedData changes, because SelectedCellView
    // searches by that field.
    if (FMShopItemCellView* previous = itemsScroller.SelectedCellView()) previous->DeSelect();
    buyWindow->SetActive(true);
    itemsScroller.selectedData = item;
    LoadColors(*item);
    if (petWear) {
        petModelController->PreviewRemove(false);
        ShowPetOf(*petWear);
    } else if (Kind() == MachineComponentType::Lady) {
        modelPartsController->PreviewLadyRemove(false);
    }
    // The old colour is forgotten before the first swatch is previewed. PreviewWearColor ignores a
    // colour id equal to the selected one, so a new item that starts with the same colour would
    // otherwise get no preview.
    selectedColorData.reset();
    selectedColorBind = {};
    // An item without a colour left to buy has nothing to preview, and Buy waits for a colour.
    const std::vector<ColorCellView*> swatches = colorPicker->Cells();
    if (!swatches.empty()) PreviewWearColor(swatches.front());
    UpdateCurrentComponents();
    // Now the search finds the new item's cell, or null if it is out of view; the binder set in
    // OnCreate highlights it when it is next bound.
    if (FMShopItemCellView* cell = itemsScroller.SelectedCellView()) cell->Select();
}

void FMShop::LoadColors(const ItemBase& item) {
    colorPicker->Clear();
    const bool isFurniture = Kind() == MachineComponentType::Furniture;
    for (ItemColor color : item.availableColors) {
        // OnClothesBought sets a bought colour's id to 0, so clothes offer only the colours that
        // are left.
        if (color.id == 0) continue;
        // The loop works on a copy of the colour, so the owned mark reaches the swatch and not the
        // item's own list.
        if (isFurniture) color.isOwned = std::ranges::count(item.ownedColorsIds, color.id) > 0;
        ColorCellView* cell =
            colorPicker->Add({.itemColor = color, .color = GameColors::GetAt(GameColors::Category::Clothes, color.id)});
        if (isFurniture) cell->SetOwnedColor(color.isOwned);
    }
    colorPicker->Reposition();
}

void FMShop::ShowPetOf(const PetWear& item) {
    // Other clothes of the pet already shown need no new load.
    if (item.petId == selectedPetId) return;
    selectedPetId = item.petId;
    // The action is emptied before it is called, so it runs once. It has to run before the load
    // below, as it installs the handler that this load is to trigger.
    if (onAllPetItemsBought) std::exchange(onAllPetItemsBought, {})();
    petModelController->RemoveAllClothes();
    petModelController->ParseAndLoadPetData(ownedPets.at(item.petId), false);
}

void FMShop::PreviewWearColor(ColorCellView* colorCell) {
    const ItemPtr& item = itemsScroller.selectedData;
    if (IsBusy() || !colorCell || !item) return;
    // Tapping the selected colour again would only repeat the same drawing.
    if (selectedColorData && selectedColorData->itemColor.id == colorCell->data.itemColor.id) return;
    if (selectedColorBind) selectedColorBind->selectedEffect->PlayReverse();
    buyWindow->SetActive(true);
    const int colorId = colorCell->data.itemColor.id;
    // One pending load is announced here, and each branch below reports one end: furniture in
    // OnFurniturePicture, clothes once the model is drawn, anything else at once. A new branch
    // must do the same, or the indicator stays up.
    GUIManager::instance->ShowLoadingIndicator(1);
    const Action loaded{this, [] { GUIManager::instance->LoadingIndicatorRequestDone(); }};
    if (Kind() == MachineComponentType::Furniture) {
        PreviewFurniture(item, colorId);
    } else if (auto wear = std::dynamic_pointer_cast<WearBase>(item)) {
        // The cast gives both sides of the choice the common type LayeredModel, so one call serves
        // pet and lady alike.
        LayeredModel& model = Kind() == MachineComponentType::Pet ? static_cast<LayeredModel&>(*petModelController)
                                                                  : *modelPartsController;
        model.Preview(wear, static_cast<uint8_t>(colorId));
        model.WhenDrawn(loaded);
    } else {
        loaded();
    }
    colorCell->selectedEffect->PlayForward();
    selectedColorData = colorCell->data;
    selectedColorBind = colorCell;
    colorPickerTween->PlayForward();
}

void FMShop::PreviewFurniture(const ItemPtr& item, int colorId) {
    // The address of the picture holds a "$color" mark that the id replaces: "chair_$color" with
    // colour 7 becomes "chair_7". The callback keeps the item, so that the answer can be matched
    // with the current choice.
    WebCom::instance->SpriteRequest(this, Replace(item->modelUri, "$color", std::to_string(colorId)),
                                    [this, item](SpritePtr sprite) { OnFurniturePicture(item, std::move(sprite)); });
}

void FMShop::OnFurniturePicture(const ItemPtr& item, SpritePtr sprite) {
    // The load has ended even if its picture is missing or no longer wanted, so this comes before
    // the check.
    GUIManager::instance->LoadingIndicatorRequestDone();
    // A picture of an item that is no longer chosen is dropped with its last holder.
    if (item != itemsScroller.selectedData || !sprite) return;
    furnitureModelImage->SetSprite(std::move(sprite));
    furnitureModelImage->SetActive(true);
}

// The price row

void FMShop::UpdateCurrentComponents() {
    ComponentItemData* owned = Repository().Find(Kind());
    // Without loaded counts for this kind the row stays as it is; the components popup calls this
    // method again once it has loaded them.
    if (!owned) return;
    const ItemPtr& item = itemsScroller.selectedData;
    if (!item) {
        selectedTypeComponents->SetComponentCells(*owned, *componentAtlas);
        return;
    }
    const auto found = std::ranges::find(itemsRepo, item, &std::pair<ItemPtr, ComponentCounts>::first);
    if (found != itemsRepo.end()) selectedTypeComponents->SetComponentCells(*owned, found->second, *componentAtlas);
}

// Purchases

void FMShop::BuyClicked() {
    const ItemPtr& item = itemsScroller.selectedData;
    // A colour is required as well as an item, because the request names both. After clothes are
    // bought the colour is cleared, so the next purchase needs a new pick.
    if (IsBusy() || !item || !selectedColorData) return;
    const bool isFurniture = Kind() == MachineComponentType::Furniture;
    const auto handler = isFurniture ? &FMShop::OnFurnitureBought : &FMShop::OnClothesBought;
    WebCom::instance->Request(this, RoutesOf(Kind()).purchase,
                              {{"id", item->id}, {"color", static_cast<int>(selectedColorData->itemColor.id)}}, handler,
                              {.holding = isBuyButtonSelected, .busy = true});
}

void FMShop::CelebratePurchase() {
    // The chosen item is read without a check, so callers must have tested it and must call this
    // before RemoveBoughtOut clears the choice.
    RewardAnimations::Instance->IncreasePopularityAnimation(
        buyButton->node->WorldPosition(), itemsScroller.selectedData->fashionPoints, LerpType::MirrorSlerp);
    GUIManager::instance->UpdatePlayerResources();
}

void FMShop::TakePrice() {
    ComponentItemData* owned = Repository().Find(Kind());
    const auto found =
        std::ranges::find(itemsRepo, itemsScroller.selectedData, &std::pair<ItemPtr, ComponentCounts>::first);
    // The price is subtracted from the counts held locally and not read from the answer. It has to
    // happen while the item is still in itemsRepo, so before RemoveBoughtOut.
    if (owned && found != itemsRepo.end()) SubtractPrice(owned->totalComponentsData, found->second);
}

void FMShop::OnClothesBought(const Json& answer) {
    // This copy keeps the item usable after RemoveBoughtOut has emptied selectedData.
    const ItemPtr item = itemsScroller.selectedData;
    if (!IsAccepted(answer) || !item || !selectedColorData) {
        ShowMessage(answer);
        UpdateCurrentComponents();
        return;
    }
    CelebratePurchase();
    buyWindow->SetActive(false);
    TakePrice();
    // Id 0 marks a colour as bought. With 3, 5, 8 on offer, buying 5 leaves 3, 0, 8; the item is
    // bought out once all three are 0.
    for (ItemColor& color : item->availableColors)
        if (color.id == selectedColorData->itemColor.id) color.id = 0;
    item->IsBoughtOut =
        std::ranges::all_of(item->availableColors, [](const ItemColor& color) { return color.id == 0; });
    // The swatch is deleted through its cell's data, so this must come before selectedColorBind is
    // cleared.
    if (selectedColorBind) colorPicker->Delete(selectedColorBind->data);
    if (Kind() == MachineComponentType::Pet)
        petModelController->PreviewRemove(false);
    else
        modelPartsController->PreviewLadyRemove(false);
    selectedColorData.reset();
    selectedColorBind = {};
    // Removal comes before the price row is updated, so that the row falls back to the owned
    // counts alone.
    if (item->IsBoughtOut) RemoveBoughtOut();
    UpdateCurrentComponents();
}

void FMShop::RemoveBoughtOut() {
    // A copy is needed, since selectedData is emptied below while the item is still to be found in
    // the list.
    const ItemPtr item = itemsScroller.selectedData;
    std::erase_if(itemsRepo, [&item](const auto& entry) { return entry.first == item; });
    itemsScroller.selectedData = {};
    const auto place = std::ranges::find(itemsScroller.data, item);
    itemsScroller.RemoveAt(static_cast<int>(place - itemsScroller.data.begin()));
    colorPickerTween->PlayReverse();
    // A hidden pet is wanted only when nothing of its clothes is left, and the item just bought is
    // already out of the list when this is asked.
    if (Kind() != MachineComponentType::Pet || ShownPetHasItems()) return;
    petModelController->SetVisible(false);
    // Two steps: ShowPetOf runs the outer action when clothes of another pet are chosen, and only
    // then is the load handler set. That handler removes itself, so it serves a single load.
    onAllPetItemsBought = {this, [this] {
                               petModelController->onModelLoaded = {this, [this] {
                                                                        petModelController->onModelLoaded = {};
                                                                        petModelController->SetVisible(true);
                                                                    }};
                           }};
}

bool FMShop::ShownPetHasItems() const {
    return std::ranges::any_of(itemsScroller.data, [this](const ItemPtr& item) {
        const auto* wear = dynamic_cast<const PetWear*>(item.get());
        return wear && wear->petId == selectedPetId;
    });
}

void FMShop::OnFurnitureBought(const Json& answer) {
    const ItemPtr item = itemsScroller.selectedData;
    if (!IsAccepted(answer) || !item || !selectedColorData) {
        ShowMessage(answer);
        return;
    }
    CelebratePurchase();
    TakePrice();
    const int colorId = selectedColorData->itemColor.id;
    const bool isItsColor = std::ranges::count(item->availableColors, colorId, &ItemColor::id) > 0;
    if (isItsColor && !colorPicker->Cells().empty()) {
        if (selectedColorBind) selectedColorBind->SetOwnedColor(true);
        // Ids are entered once only, because the test below compares sizes. With three colours,
        // the third different id completes the item; a repeated one would complete it too early.
        if (std::ranges::count(item->currentUsedColorsIds, colorId) == 0) item->currentUsedColorsIds.push_back(colorId);
        item->ownedColorsIds.push_back(colorId);
    }
    if (item->currentUsedColorsIds.size() >= item->availableColors.size()) {
        item->areAllOwned = true;
        // The check mark is set while a cell is populated, so a visible cell has to be populated
        // again to show it.
        if (FMShopItemCellView* cell = itemsScroller.SelectedCellView()) cell->RefreshCellView();
    }
    UpdateCurrentComponents();
}

// Ways out

void FMShop::OnClickComponentListButton() {
    // The popup is built on the first tap and kept; later taps load its counts anew. The handler
    // is set before the load, so the price row follows the new counts.
    if (!componentList)
        componentList = Templates::Create<ComponentList>(ComponentList::kTemplate, transformCanvas.Get());
    componentList->onLoadComponentsFinish = {this, &FMShop::UpdateCurrentComponents};
    componentList->GetAllComponents();
    componentList->popupController->Show();
}

void FMShop::OnClickComponent(FMVipShopBoosterView* view) {
    if (componentList) componentList->OnPressView(view);
}

void FMShop::OnBackButtonClicked() {
    GUIManager::instance->TransitionToNextScene("FashionMachine");
}

} // namespace velmora
