/*
 * Guides the player through two mall purchases, a chair for her apartment and clothes for her pet.
 * Each routine sets its hooks, clears its flags, leads her by way of the city to the right store
 * and then goes from prompt to prompt. The hooks do little but set flags, some in TutorialData and
 * some in the component; the routines wait on those flags, or on the state of the scene, the
 * screen and its cart, before moving the opening, the hand and the words on. Both share
 * mallScript, found after arrival and tested again after waits, since the screen can go meanwhile.
 * Both end in Finish.
 */
#include "tutorial/scripts/mall/MallTutorial.h"

#include "core/ports/TutorialPort.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "home/city/City.h"
#include "shell/GUIManager.h"
#include "shell/hud/FooterBar.h"
#include "shops/cart/CartDraggableManager.h"
#include "shops/cart/StoresCartController.h"
#include "shops/mall/Mall.h"
#include "shops/shelf/MallStoresItemCellView.h"
#include "tutorial/ScriptReadings.h"
#include "tutorial/Tutorial.h"
#include "tutorial/overlay/TutorialBlocker.h"
#include "tutorial/scripts/CityGuide.h"
#include "ui_kit/effects/repeating/PulseEffect.h"
#include "ui_kit/effects/repeating/ShakeEffect.h"

namespace velmora {
namespace {

/// The shelf and the try-on's add-to-cart button above it.
const Insets kChairShelf{230, 0, 0, -105};
const Insets kPetShelf{220, 0, 0, 0};
/// The pet switch has slid out of the character switcher once its x is this far.
constexpr float kPetSwitchOutX = 100;

CartDraggableManager* CartOf(const Mall& mall) {
    return mall.goCartPanel->Get<CartDraggableManager>();
}

} // namespace

REGISTER_COMPONENT(MallTutorial);

// A chair for her apartment

Routine MallTutorial::BuyFurnitureItems() {
    Tutorial& overlay = *Tutorial::instance;
    TutorialHooks& hooks = Ports::tutorialHooks;
    // Hooks and flags are set before the first wait, so a flag left over from an earlier run
    // cannot let a later wait pass at once. Each hook's action is assigned, not added to, so it
    // replaces the one a previous step put there.
    hooks.onMallCategorySelected.action = {this, &MallTutorial::OnMallCategorySelected};
    hooks.onMallItemSelected.action = {this, &MallTutorial::OnMallItemSelected};
    hooks.onMallItemAddedToCart.action = {this, &MallTutorial::OnMallItemAddedToCart};
    hooks.onMallItemsCheckoutDone.action = {this, &MallTutorial::OnMallCheckoutDone};
    hooks.onMallItemsBackButtonClick.action = {this, &MallTutorial::OnItemsBackButtonClicked};
    TutorialData.isMallCategorySelected = false;
    TutorialData.isMallStoreOnBuyButtonClicked = false;
    isChairChosen = false;

    co_await LeadToFurnitureStore();

    overlay.ShowBigTooltip(Translate("tutorial_buyfurniture_open_chairs"), {0, 410});
    co_await FindReferences();
    // The categories must be loaded and resting on the footer before the opening is cut around one
    // of them. A screen that has gone also ends the wait, which is why chairs may be null below.
    co_await Until([this] {
        return !mallScript || (mallScript->categoriesAreLoaded && IsOnFooter(mallScript->categoriesView->node));
    });
    Node* chairs = mallScript ? mallScript->categoriesView->rectTutorialChairsCategory.Get() : nullptr;
    if (chairs) {
        overlay.BlockAroundTarget(chairs);
        ShakeEffect& shake = *chairs->GetOrAdd<ShakeEffect>();
        shake.SetShakeEffectRates(2, 0, 0.4f, 1);
        shake.isPlaying = true;
    }
    // The hook does not tell which category was opened; it is the opening around the chairs that
    // narrows her choice.
    co_await Until([] { return TutorialData.isMallCategorySelected; });

    if (chairs) {
        if (ShakeEffect* shake = chairs->Get<ShakeEffect>()) shake->isPlaying = false;
        chairs->SetRotation(0);
    }
    overlay.HideTooltips();
    overlay.ShowSmallTooltip(Translate("tutorial_buyfurniture_select_chair"), {0, 1190});
    if (mallScript) {
        overlay.BlockAroundTarget(mallScript->goBottomPanel, kChairShelf);
        mallScript->pulseAddToCartBtn->SetPulsing(true);
    }
    // Chosen means added to the cart: OnMallItemAddedToCart sets this flag, while merely selecting
    // a chair leaves the guide waiting here.
    co_await Until([this] { return isChairChosen; });

    overlay.HideTooltips();
    if (mallScript) mallScript->pulseAddToCartBtn->SetPulsing(false);
    overlay.ShowBigTooltip(Translate("tutorial_buyfurniture_proceedcheckout"), {0, 257});
    Ref<CartDraggableManager> cart = mallScript ? CartOf(*mallScript) : nullptr;
    if (mallScript) {
        overlay.BlockAroundTarget(mallScript->rectTrContainerToggleCartBtn);
        overlay.ShowHand(mallScript->rectTrContainerToggleCartBtn, HandType::LeftHand, false, {-1, 0});
    }
    // With no cart to watch, because the screen was gone or closes now, the wait ends instead of
    // holding the guide forever. The reference to cart stays valid as the local lives in the
    // routine's frame while it is suspended.
    co_await Until([&cart] { return !cart || cart->currentCartState == CartStates::Open; });

    if (mallScript) {
        Node* buy = mallScript->storesCartController->buyButton->node;
        overlay.BlockAroundTarget(buy);
        overlay.ShowHand(buy, HandType::MovingHand);
    }
    // Despite its name the flag is set by the checkout-done hook, so a tap on Buy alone does not
    // move the guide on.
    co_await Until([] { return TutorialData.isMallStoreOnBuyButtonClicked; });

    overlay.HideTooltips();
    overlay.ShowBigTooltip(Translate("tutorial_buyfurniture_gotoapartment"), {0, 257});
    Node* homeButton = GUIManager::instance->Footer->rectHomeButton;
    overlay.BlockAroundTarget(homeButton);
    overlay.ShowHand(homeButton, HandType::RightHand);
    co_await Until([] { return CurrentScene() == "Home"; });
    Finish();
}

// Clothes for her pet

Routine MallTutorial::BuyPetClothes() {
    Tutorial& overlay = *Tutorial::instance;
    TutorialHooks& hooks = Ports::tutorialHooks;
    hooks.onMallItemSelected.action = {this, &MallTutorial::OnMallItemSelected};
    hooks.onMallItemAddedToCart.action = {this, &MallTutorial::OnMallItemAddedToCart};
    hooks.onMallItemsBackButtonClick.action = {this, &MallTutorial::OnItemsBackButtonClicked};
    hooks.onMallItemsCheckoutDone.action = {this, &MallTutorial::OnMallCheckoutDone};
    TutorialData.isMallLadyItemSelected = false;
    TutorialData.isMallStoreOnBuyButtonClicked = false;
    isPetItemAddedToCart = false;

    co_await LeadToMall();
    co_await FindReferences();

    if (mallScript) {
        mallScript->goBtnPets->SetActive(false);
        Node* switcher = mallScript->goBtnCharacterSwitcher;
        overlay.Shine(switcher);
        overlay.BlockAroundTarget(switcher);
        overlay.ShowHand(switcher, HandType::RightHand);
    }
    // The hand and the opening go to the pet switch next, so its slide has to be far enough along
    // first: at x 40 the wait goes on, at 100 it ends.
    co_await Until(
        [this] { return !mallScript || mallScript->goBtnPetSwitch->AnchoredPosition().x >= kPetSwitchOutX; });

    if (mallScript) {
        Node* petSwitch = mallScript->goBtnPetSwitch;
        overlay.ShowHand(petSwitch, HandType::MovingHand);
        overlay.BlockAroundTarget(petSwitch);
        Tutorial::Unshine(mallScript->goBtnCharacterSwitcher);
        overlay.Shine(petSwitch);
    }
    // The order matters. She is already in the MallStore scene among the clothes, so the scene
    // test alone would pass at once; the store type has to turn to Pet first, and then the change
    // of scene has to end.
    co_await Until([] { return StaticData.storeType == StoreType::Pet; });
    co_await Until([] { return CurrentScene() == "MallStore"; });
    co_await Until([] { return !TutorialData.isChangingScenes; });

    overlay.HideHand();
    mallScript = nullptr;
    co_await FindReferences();
    mallScript->goDraggablePanel->SetActive(false);
    overlay.ShowSmallTooltip(Translate("tutorial_mall_buypetclothes_chooseitem"), {0, 675});
    overlay.BlockAroundTarget(mallScript->goBottomPanel, kPetShelf);
    ShineItemCells(true);
    // Any item selected in the mall sets this flag, whatever its name says; here it stands for a
    // piece for the pet.
    co_await Until([] { return TutorialData.isMallLadyItemSelected; });

    if (mallScript) mallScript->pulseAddToCartBtn->SetPulsing(true);
    co_await Until([this] { return isPetItemAddedToCart; });
    if (mallScript) mallScript->pulseAddToCartBtn->SetPulsing(false);
    Ref<CartDraggableManager> cart = mallScript ? CartOf(*mallScript) : nullptr;
    // The cart has to be closed before she is asked to open it, or the wait for Open further down
    // could pass on a cart that is still open from the adding.
    co_await Until([&cart] { return !cart || cart->currentCartState == CartStates::Closed; });

    overlay.HideTooltips();
    overlay.ShowBigTooltip(Translate("tutorial_mall_buypetclothes_proceedcheckout"), {0, 257});
    if (mallScript) {
        Node* toggle = mallScript->rectTrContainerToggleCartBtn;
        overlay.Shine(toggle);
        overlay.BlockAroundTarget(toggle);
        overlay.ShowHand(toggle, HandType::LeftHand, false, {-1, 0});
    }
    ShineItemCells(false);
    co_await Until([&cart] { return !cart || cart->currentCartState == CartStates::Open; });

    if (mallScript) {
        Node* buy = mallScript->storesCartController->buyButton->node;
        overlay.BlockAroundTarget(buy);
        overlay.ShowHand(buy, HandType::MovingHand);
        Tutorial::Unshine(mallScript->rectTrContainerToggleCartBtn);
        overlay.Shine(buy);
    }
    co_await Until([] { return TutorialData.isMallStoreOnBuyButtonClicked; });
    if (mallScript) Tutorial::Unshine(mallScript->storesCartController->buyButton->node);
    // This step ends in the store with the checkout; unlike the chair's, it does not lead her
    // home.
    Finish();
}

// The way there. A tap that slips through while a scene changes may take her elsewhere: the way starts again from
// there.

Routine MallTutorial::LeadToFurnitureStore() {
    Tutorial& overlay = *Tutorial::instance;
    // The place is read afresh on each round. From home she is sent to the city and then to the
    // building; from the city, straight to the building; already in the furniture store, the loop
    // does not run at all.
    while (!IsInStore(StoreType::Furniture)) {
        if (CurrentScene() != "City") {
            overlay.HideAll();
            overlay.ShowBigTooltip(Translate("tutorial_buyfurniture_gotocity"), {0, 290});
            co_await PointAtCityButton(0.5f);
            if (CurrentScene() != "City") continue;
        }
        overlay.ShowSmallTooltip(Translate("tutorial_buyfurniture_gotofurniturestore"), {0, 500});
        // The first function picks the building to point at, the second plays the city's animation
        // towards it.
        co_await PointAtCityBuilding([](City& city) { return city.transFurnitureBuilding.Get(); },
                                     [](City& city) { city.PlayGoToFurnitureAnimation(); });
        co_await ArriveElsewhere();
    }
}

Routine MallTutorial::LeadToMall() {
    Tutorial& overlay = *Tutorial::instance;
    // The mall's pet store is reached from its clothes, by the switch that the guide leads to next.
    while (!IsInStore(StoreType::Lady)) {
        if (CurrentScene() != "City") {
            overlay.HideAll();
            overlay.ShowBigTooltip(Translate("tutorial_buypetclothes_gotomall"), {0, 320});
            co_await PointAtCityButton(0.5f);
            if (CurrentScene() != "City") continue;
        }
        co_await PointAtCityBuilding([](City& city) { return city.transMallBuilding.Get(); },
                                     [](City& city) {
                                         city.currentUnlockBuilding = UnlockBuildingSteps::PetStore;
                                         city.PlayGoToMallAnimation();
                                     });
        co_await ArriveElsewhere();
    }
}

// Clears the guide and blocks all input while the scene changes. It does not check where she
// arrives: the caller's loop does, and starts over if it is the wrong place.
Routine MallTutorial::ArriveElsewhere() {
    Tutorial& overlay = *Tutorial::instance;
    overlay.HideAll();
    overlay.BlockEverything();
    co_await Until([] { return !TutorialData.isChangingScenes; });
}

bool MallTutorial::IsInStore(StoreType store) {
    // Both tests are needed: the furniture, clothes and pet stores share the MallStore scene and
    // differ by store type.
    return CurrentScene() == "MallStore" && StaticData.storeType == store;
}

void MallTutorial::Finish() {
    Tutorial& overlay = *Tutorial::instance;
    overlay.HideAll();
    // A set onFinished takes over completely: the tutorial is then neither moved to its next step
    // nor populated here.
    if (onFinished) return onFinished();
    overlay.ContinueToNextStep();
    overlay.PopulateTutorial();
}

// Looks once a frame, with no time limit, and returns only when mallScript holds a mall.
Routine MallTutorial::FindReferences() {
    while (!(mallScript = FindAnywhere<Mall>())) co_await NextFrame();
}

void MallTutorial::ShineItemCells(bool shine) const {
    if (!mallScript) return;
    const Tutorial& overlay = *Tutorial::instance;
    // The cells are looked up on each call, so those created after a call with true are not lit by
    // it, and a call with false reaches the cells that exist by then.
    for (const MallStoresItemCellView* cell : mallScript->node->GetAllInChildren<MallStoresItemCellView>(Search::All))
        shine ? overlay.Shine(cell->RawImage()) : Tutorial::Unshine(cell->RawImage());
}

// Hooks

void MallTutorial::OnMallCategorySelected() {
    TutorialData.isMallCategorySelected = true;
}

void MallTutorial::OnMallItemSelected() {
    TutorialData.isMallLadyItemSelected = true;
}

void MallTutorial::OnMallItemAddedToCart() {
    // One hook serves both routines, so both flags are set whichever item it was; each routine
    // clears its own at its start. The count is not reset by either.
    ++itemsAddedToCart;
    isChairChosen = true;
    isPetItemAddedToCart = true;
}

void MallTutorial::OnMallCheckoutDone() {
    TutorialData.isMallStoreOnBuyButtonClicked = true;
}

void MallTutorial::OnItemsBackButtonClicked() {
    // Back among the categories, the guide waits for the next one that she opens.
    TutorialData.isMallCategorySelected = false;
    // The flags for an item added to the cart are left alone, so going back does not undo a choice
    // already made.
    TutorialData.isMallLadyItemSelected = false;
}

} // namespace velmora
