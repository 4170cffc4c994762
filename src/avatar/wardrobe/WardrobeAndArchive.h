#pragma once

#include "avatar/browsing/PetsShopList.h"
#include "avatar/browsing/SaveDiscardBar.h"
#include "avatar/wardrobe/WardrobeSwitchers.h"
#include "avatar/wardrobe/dressing/WornColumn.h"
#include "avatar/wardrobe/outfits/OutfitsPanelController.h"
#include "avatar/wardrobe/shelf/WardrobeArchive.h"
#include "avatar/wardrobe/shelf/WardrobeShelf.h"
#include "core/net/AnswerRetries.h"
#include "shell/flow/LeavePrompt.h"

namespace velmora {

/// The scene "Wardrobe", for the character of `StaticData.storeType`. It joins the shelf, on which a garment is
/// selected, to the figure that wears it; the rest is its collaborators' (docs/avatar.md).
class WardrobeAndArchive : public Component {
public:
    static inline Ref<WardrobeAndArchive> instance;
    /// The next opening shows the archive.
    static inline bool isSwitchedToArchive = false;

    // What the guide does, and what she points at.

    void StripLady() { look->TakeAllOff(); }
    void DeselectItemInTutorial() { DropSelection(); }
    /// The column of what she wears slides out beside her, its arrow left to bring it back.
    void FoldWornColumn() { wornColumn->Fold(); }
    /// No favourite can be added: a tap on the favourite button only shows the limit.
    bool AreFavouritesFull() const { return favourites->IsFull(); }
    /// The category icons; none until the categories have arrived.
    std::vector<Ref<Node>> CategoriesEffects() const { return categories->Icons(); }

    PIECE(Node, goBottomPanel);
    PIECE(Node, goCategoriesBottomPanel);
    PIECE(Node, goDraggablePanel);
    PIECE(Node, goColorsPanel);
    PIECE(Node, goBtnStoresSwitcher);
    PIECE(Button, goBtnSaveCurrentAppearance);
    /// The undo beside the save button, which the tutorial's bubble leaves in sight.
    PIECE(Button, btnDiscard);
    PIECE(Node, rectBtnFavourite);
    PIECE(Node, rectFavouriteLabel);
    PIECE(Node, rectBtnAddToArchive);
    PIECE(Node, rectBtnArchive);
    PIECE(Node, rectBtnRemoveFromArchive);
    PIECE(Node, rectArchivePopup);
    PIECE(Node, rectBtnRemoveAllFromArchive);

private:
    void OnCreate() override;
    void WireShelf();
    void WireLook();
    void WireSwitching();

    void OnStarted() override;
    void KeepShownCharacter();
    void ChangeBackground();
    void StartIntroduction() const;
    void RequestLoad();
    void OnLoadDone(const Json& answer);
    /// A load refused or without categories asks again, and the third in a row offers to reconnect: the shelf would
    /// stand empty, and a guide that waits for a category over it would hold her for good.
    bool AsksAgainFor(const Json& answer);
    Routine LoadAgain();

    void OnClickClothItem(const WearPtr& item);
    void AddWearColor(const Ref<ColorCellView>& colorCell);
    void OnClickOutside();
    void CloseMenus();
    void OnClickFavouritesButton();
    void OnFavouriteChanged(const WearPtr& item);
    void OnItemMoved(const WearPtr& item);
    void DeselectItem();
    void DropSelection();
    void ShowItemActions();

    void ToggleStateActions(bool show);
    void OnOutfitsToggled(bool isOpen);

    void SwitchTo(const WardrobeChoice& choice);
    void ReturnToWardrobe();
    void GoToMall();
    void OpenPetsPopup();
    void OnPetClicked(const LadyPetPtr& pet);
    void CategoriesRequestDone(const Json& answer);

    PIECE(WardrobeShelf, shelf);
    PIECE(WardrobeCategories, categories);
    PIECE(WardrobeItemList, itemList);
    PIECE(WardrobeColorFilter, wardrobeColorFilter);
    PIECE(WardrobeFavourites, favourites);
    PIECE(WardrobeArchive, archive);
    PIECE(CurrentLook, look);
    PIECE(WornColumn, wornColumn);
    PIECE(WardrobeSwitchers, switchers);
    PIECE(OutfitsPanelController, outfitsPanelController);
    PIECE(BrowsingShelf, browsingShelf);
    /// Turns in the shelf until the wardrobe has come.
    PIECE(Node, goCategoriesLoading);
    PIECE(BrowsingSwitchers, browsingSwitchers);

    PIECE(Image, backgroundImage);
    PROPERTY(std::string, ladyBackground, "");
    PROPERTY(std::string, boyBackground, "");
    PROPERTY(std::string, petBackground, "");
    PIECE(Button, btnOutside);
    PIECE(BetweenAlpha, sceneUIContainer);
    PIECE(BetweenPosition, stageTweenPosition);
    PIECE(ColorPickerController, colorPicker);
    PIECE(BetweenPosition, colorPickerTweenPosition);
    PIECE(SaveDiscardBar, saveDiscardBar);
    PIECE(BetweenScale, itemActionsPop);
    PIECE(Button, goBtnFavourites);
    PIECE(Node, imgRemoveFromFavouritesIcon);
    PIECE(Button, btnPets);

    bool isArchive = false;
    /// The character that the scene shows, which a screen that asked to leave may have changed in `StaticData`.
    StoreType shownCharacter = StoreType::Lady;
    std::string shownPetId;
    LeavePrompt leavePrompt{"wardrobe_confirm_leave_scene"};
    Ref<PetsShopList> petsShopList;
    Lifetime loadRequest;
    AnswerRetries loadRetries;
    RoutineHandle loadingAgain;
};

} // namespace velmora
