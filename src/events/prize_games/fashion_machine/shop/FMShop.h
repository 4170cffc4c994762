#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "avatar/items/PetWear.h"
#include "avatar/models/ModelPartsController.h"
#include "avatar/models/PetModelController.h"
#include "core/net/TapGuard.h"
#include "events/prize_games/fashion_machine/components/ComponentList.h"
#include "events/prize_games/fashion_machine/shop/FMShopItemCellView.h"
#include "ui_kit/pickers/ColorPickerController.h"

namespace velmora {

/// The shop's list, with the item that is chosen.
class FMShopItemsRecycledList : public RecycledListController<ItemPtr> {
public:
    /// The visible cell of the chosen item, or null.
    FMShopItemCellView* SelectedCellView() const;
    void RemoveAt(int index);

    ItemPtr selectedData;
};

/// The scene "FashionMachineShop": the machine's components buy lady clothes, furniture or clothes for her pets here,
/// each previewed in its colours. The kind comes from `StaticData.FashionMachineCurrentComponentType`.
class FMShop : public Component {
public:
    void PreviewWearItem(const ItemPtr& item);
    void PreviewWearColor(ColorCellView* colorCell);
    void BuyClicked();
    void OnClickComponentListButton();
    void OnBackButtonClicked();
    void OnClickComponent(FMVipShopBoosterView* view);

    /// The counts of the components popup that loaded last; the shop lowers them after a purchase.
    static inline ComponentRepositoryPtr componentsRepo;
    static ComponentRepository& Repository();

    /// The pets of a "pets/get/info" answer that she has, by id. Each is drawn only when she previews its clothes,
    /// so one that could not be drawn throws `JsonError` now and refuses the answer.
    static std::map<std::string, Json> ReadOwnedPets(const Json& answer);

private:
    void OnCreate() override;
    void OnStarted() override;

    void RequestArticles();
    void OnPets(const Json& answer);
    void OnArticles(const Json& answer);
    ItemPtr ReadItem(const Json& entry) const;
    void LoadColors(const ItemBase& item);
    void ShowPetOf(const PetWear& item);
    void PreviewFurniture(const ItemPtr& item, int colorId);
    void OnFurniturePicture(const ItemPtr& item, SpritePtr sprite);
    void UpdateCurrentComponents();
    void OnClothesBought(const Json& answer);
    void OnFurnitureBought(const Json& answer);
    void TakePrice();
    void RemoveBoughtOut();
    bool ShownPetHasItems() const;
    void CelebratePurchase();
    bool IsBusy() const;
    MachineComponentType Kind() const;

    PIECE(ListView, itemsList);
    PIECE(ColorPickerController, colorPicker);
    PIECE(BetweenPosition, colorPickerTween);
    PIECE(ModelPartsController, modelPartsController);
    PIECE(PetModelController, petModelController);
    PIECE(Image, furnitureModelImage);
    PIECE(Node, storePanel);
    PIECE(Node, buyWindow);
    PIECE(Button, buyButton);
    PIECE(ComponentsType, selectedTypeComponents);
    PIECE(AtlasLoader, componentAtlas);
    PIECE(Button, btnComponents);
    PIECE(Button, btnBack);
    PIECE(Node, transformCanvas);
    Ref<ComponentList> componentList;

    FMShopItemsRecycledList itemsScroller;
    std::vector<std::pair<ItemPtr, ComponentCounts>> itemsRepo;
    std::optional<ColorData> selectedColorData;
    Ref<ColorCellView> selectedColorBind;
    std::map<std::string, Json> ownedPets;
    std::string selectedPetId;
    /// Armed once the shown pet has nothing left to buy: it shows the next pet again once that pet has loaded.
    Action onAllPetItemsBought;
    TapGuard isBuyButtonSelected;
};

} // namespace velmora
