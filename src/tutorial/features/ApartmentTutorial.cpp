#include "tutorial/features/ApartmentTutorial.h"

#include "core/ports/TutorialPort.h"
#include "core/text/Translation.h"
#include "home/apartment/ApartmentController.h"
#include "home/apartment/ApartmentEditor.h"
#include "home/screen/HomeEntries.h"
#include "home/screen/HomeScroller.h"
#include "home/screen/ProfileController.h"
#include "rooms/storage/StorageController.h"
#include "shell/GUIManager.h"
#include "shell/hud/FooterBar.h"
#include "tutorial/ScriptReadings.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialScripts.h"
#include "tutorial/overlay/TutorialBlocker.h"
#include "tutorial/prompts/TutorialRecapPopup.h"
#include "ui_kit/effects/repeating/PulseEffect.h"
#include "ui_kit/effects/repeating/ShakeEffect.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/pickers/ColorPickerController.h"

namespace velmora {
namespace {

const bool added = TutorialScripts::Add(TutorialMainStep::ApartmentCollectIncome,
                                        {"Apart_GetIncome_200064", [](Tutorial& t) {
                                             return t.Script(&Tutorial::apartmentTutorial).CollectApartmentIncome();
                                         }});

// Up to the colours that a picked piece offers above the shelf.
const Insets kStorageShelf{130, 0, 0, -105};
const Insets kAboveSaveBar{0, 0, 120, 0};

/// The panel of the dialog that a control lies in, as the blocker outlines it, or the control.
const Node* PanelAround(const Node& control) {
    const auto* popup = control.GetInParents<PopupController>();
    if (!popup) return &control;
    return popup->panelAlphaTween ? popup->panelAlphaTween->node : popup->node;
}

} // namespace

REGISTER_COMPONENT(ApartmentTutorial);

Routine ApartmentTutorial::FindReferences() {
    while (!apartment) {
        apartment = ApartmentController::instance;
        if (!apartment) co_await NextFrame();
    }
}

Routine ApartmentTutorial::CollectApartmentIncome() {
    Tutorial& tutorial = *Tutorial::instance;
    tutorial.BlockEverything();
    co_await FindReferences();
    // The figures of the rent decide which of its buttons shows.
    co_await Until(
        [this] { return !apartment || (!GUIManager::instance->IsCovered() && !apartment->editor->IsLoading()); });
    co_await NextFrame();
    if (!apartment) co_return;

    // A rent that is not full yet shows the button of its dialog in place of the one to collect.
    if (IsShown(apartment->transformBtnCollectIncome)) co_await CollectRent();
    co_await ShowIncomePopup();
}

Routine ApartmentTutorial::CollectRent() {
    Tutorial& tutorial = *Tutorial::instance;
    Node* collect = apartment->transformBtnCollectIncome;
    // A refused collect keeps its button, for another try.
    while (!IsShown(apartment->transformBtnOpenIncomePopup)) {
        TutorialData.isApartmentIncomePopupBtnActive = false;
        // Above the rent's panel, which it would cover with the tabs below it.
        tutorial.KeepTooltipsClearOf(apartment->rectBottomPanel);
        KeepTabsInSight();
        tutorial.ShowBigTooltip(Translate("tutorial_apartment_income_collect"), {0, 205});
        tutorial.Shine(collect);
        tutorial.BlockAroundTarget(collect, TutorialBlocker::MarginsTakingIn(*collect));
        tutorial.ShowHand(collect, HandType::LeftHand);
        co_await Until(
            [] { return TutorialData.isApartmentIncomeCollected || TutorialData.isApartmentIncomePopupBtnActive; });
        Tutorial::Unshine(collect);
        co_await Until([] { return TutorialData.isApartmentIncomePopupBtnActive; });
        co_await NextFrame();
    }
    // Its bubble asks her to collect, which she has done: the button is the income's now, and the hand leads on to
    // it, as the bubble would contradict what it shows.
    tutorial.HideTooltips();
}

Routine ApartmentTutorial::ShowIncomePopup() {
    Tutorial& tutorial = *Tutorial::instance;
    Node* open = apartment->transformBtnOpenIncomePopup;
    tutorial.Shine(open);
    tutorial.BlockAroundTarget(open);
    tutorial.ShowHand(open, HandType::MovingHand);
    // The hand comes with its words: the rent's bubble has gone, or never came for a rent that is not full.
    tutorial.KeepTooltipsClearOf(apartment->rectBottomPanel);
    KeepTabsInSight();
    tutorial.ShowBigTooltip(Translate("tutorial_apartment_income_open"), {0, 205});
    co_await Until([] { return TutorialData.isApartmentIncomePopupOpened; });
    tutorial.HideTooltips();
    co_await Seconds(0.3);

    Node* close = apartment->transformBtnCloseIncomePopup;
    Tutorial::Unshine(open);
    tutorial.Shine(close);
    // The bubble speaks of the whole dialog, which stays lit around its close button rather than dimmed under the bars.
    tutorial.BlockAroundTarget(PanelAround(*close));
    tutorial.ShowHand(close, HandType::LeftHand);
    KeepTabsInSight();
    tutorial.ShowBigTooltip(Translate("tutorial_apartment_income_popup"), {0, 205});
    co_await Until([] { return TutorialData.isApartmentIncomePopupClosed; });

    Tutorial::Unshine(close);
    tutorial.HideHand();
    // The bubble spoke of the dialog that she has closed; left under the recap it would speak of nothing there.
    tutorial.HideTooltips();
    tutorial.dollarsRecapPopup->Show({this, &ApartmentTutorial::OnRecapConfirmed});
}

// The bubbles' places fall on the row of the apartment's tabs, at the foot of its panel: they go above or below it.
void ApartmentTutorial::KeepTabsInSight() const {
    if (apartment) Tutorial::instance->KeepTooltipsClearOf(apartment->rectBtnInventory->Parent());
}

void ApartmentTutorial::OnRecapConfirmed() {
    TutorialData.isApartmentFirstVisited = true;
    if (Tutorial::instance) Tutorial::instance->DestroyTutorial();
}

// Placing a first chair

Routine ApartmentTutorial::UpdateApartmentLook() {
    Tutorial& tutorial = *Tutorial::instance;
    TutorialHooks& hooks = Ports::tutorialHooks;
    hooks.onApartmentShowCategories.action = {this, &ApartmentTutorial::OnShowCategories};
    hooks.onApartmentItemsCategorySelected.action = {this, &ApartmentTutorial::OnItemsCategorySelected};
    hooks.onApartmentInventoryItemSelected.action = {this, &ApartmentTutorial::OnInventoryItemSelected};
    hooks.onApartmentInventoryItemColorSelected.action = {this, &ApartmentTutorial::OnInventoryItemColorSelected};
    isCategorySelected = false;
    isShowingCategories = false;
    TutorialData.isApartmentSaved = false;
    tutorial.BlockEverything();
    co_await Until([] { return !TutorialData.isChangingScenes; });
    co_await Seconds(0.3);

    // Led in from elsewhere, she is in her apartment already.
    if (CurrentScene() == "Home") co_await PointAtApartmentButton();
    apartment = nullptr;
    co_await FindReferences();
    co_await NextFrame();
    co_await PlaceChair();

    tutorial.HideAll();
    co_await Seconds(0.2);
    if (onFinished) co_return onFinished();
    tutorial.ContinueToNextStep();
    tutorial.PopulateTutorial();
}

Routine ApartmentTutorial::PointAtApartmentButton() {
    Tutorial& tutorial = *Tutorial::instance;
    co_await Until([] { return ProfileController::instance != nullptr; });
    Ref<ProfileController> home = ProfileController::instance;
    Node* button = home->entries->transformBtnApartment->node;
    tutorial.BlockAroundTarget(button);
    tutorial.ShowHand(button, HandType::RightHand);
    home->homeScroller->ToggleScroller(false);
    co_await Until([] { return CurrentScene() != "Home"; });
}

Routine ApartmentTutorial::PlaceChair() {
    Tutorial& tutorial = *Tutorial::instance;
    if (!apartment) co_return;
    apartment->TutorialDisableButtons();
    KeepTabsInSight();
    tutorial.ShowSmallTooltip(Translate("tutorial_apartment_placechair"), {0, 445});
    tutorial.BlockAroundTarget(apartment->rectBtnInventory);
    tutorial.ShowHand(apartment->rectBtnInventory, HandType::RightHand);
    co_await Until([this] { return isShowingCategories; });

    // The storage opens where the bubble was.
    tutorial.BlockEverything();
    tutorial.HideHand();
    tutorial.HideTooltips();
    co_await Seconds(0.4);
    co_await Until([this] { return !apartment || apartment->rectTutorialChairsCategory() != nullptr; });
    if (!apartment) co_return;
    Ref<Node> chairs = apartment->rectTutorialChairsCategory();
    tutorial.BlockAroundTarget(chairs);
    ShakeEffect& shake = *chairs->GetOrAdd<ShakeEffect>();
    shake.SetShakeEffectRates(2, 0, 0.4f, 1);
    shake.isPlaying = true;
    co_await Until([this] { return isCategorySelected; });

    isShowingCategories = false;
    if (chairs) {
        if (ShakeEffect* shaking = chairs->Get<ShakeEffect>()) shaking->isPlaying = false;
        chairs->SetRotation(0);
    }
    if (!apartment) co_return;
    tutorial.BlockAroundTarget(apartment->rectBottomPanel, kStorageShelf);
    co_await Until([this] { return isChairChosen; });

    if (!apartment) co_return;
    // The room and its save bar are lit down to the tray of tools, and the footer is too low for the bubble: it stands
    // in the room, clear of the tray, the tabs, the save button and the piece she has placed.
    tutorial.BlockAroundTarget(apartment->RoomEditScroller->node, kAboveSaveBar);
    tutorial.LetTooltipsOverHole();
    KeepTabsInSight();
    if (const Node* tools = apartment->node->Find("btnDepth")) tutorial.KeepTooltipsClearOf(tools->Parent());
    tutorial.KeepTooltipsClearOf(apartment->rectBtnSave);
    tutorial.KeepTooltipsClearOf(apartment->node->Find("selectedFurnitureImage"));
    tutorial.ShowSmallTooltip(Translate("tutorial_apartment_savechanges"), {0, 445});
    tutorial.ShowHand(apartment->rectBtnSave, HandType::RightHand);
    if (PulseEffect* pulse = apartment->rectBtnSave->Get<PulseEffect>()) pulse->SetPulsing(true);
    co_await Until([] { return TutorialData.isApartmentSaved; });
}

void ApartmentTutorial::OnInventoryItemSelected() {
    colorPulse.Stop();
    colorPulse = StartRoutine(AddPulseToItemColorsDelayed());
}

Routine ApartmentTutorial::AddPulseToItemColorsDelayed() {
    if (!apartment) co_return;
    std::vector<Ref<Node>> cells;
    for (Node* cell : apartment->editor->storageController->colorPicker->grid->Children()) cells.emplace_back(cell);
    for (const Ref<Node>& cell : cells) {
        if (!cell) continue;
        cell->GetOrAdd<PulseEffect>()->SetPulsing(true);
        co_await Seconds(0.1);
    }
}

// The way in

Routine ApartmentTutorial::LeadToFirstChair() {
    if (CurrentScene() != "Apartment") co_await SendToApartmentIfNeeded();
    co_await UpdateApartmentLook();
}

Routine ApartmentTutorial::SendToApartmentIfNeeded() {
    Tutorial& tutorial = *Tutorial::instance;
    tutorial.BlockEverything();
    if (CurrentScene() != "Home") {
        tutorial.BlockAroundTarget(GUIManager::instance->Footer->rectHomeButton);
        co_await Until([] { return CurrentScene() == "Home"; });
    }
    co_await Until([] { return !TutorialData.isChangingScenes; });
    co_await Seconds(0.3);
    co_await PointAtApartmentButton();
    co_await Until([] { return CurrentScene() == "Apartment"; });
}

} // namespace velmora
