#include "tutorial/scripts/pets/PetsTutorial.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/text/Translation.h"
#include "engine/animation/Motion.h"
#include "engine/scene/Screen.h"
#include "engine/time/Time.h"
#include "home/city/City.h"
#include "home/pets/Pets.h"
#include "home/pets/shop/PetItemBind.h"
#include "home/pets/shop/PetShop.h"
#include "home/screen/HomeFigures.h"
#include "home/screen/HomeScroller.h"
#include "home/screen/ProfileController.h"
#include "shell/GUIManager.h"
#include "shell/hud/FooterBar.h"
#include "shell/hud/HeaderBar.h"
#include "tutorial/ScriptReadings.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialScripts.h"
#include "tutorial/overlay/TutorialBlocker.h"
#include "tutorial/scripts/CityGuide.h"
#include "tutorial/scripts/TopPosition.h"
#include "ui_kit/dialogs/ErrorPopupController.h"

namespace velmora {
namespace {

const bool added =
    TutorialScripts::Add(
        TutorialMainStep::PetBuyPet,
        {"Pets_BuyPet_200059", [](Tutorial& t) { return t.Script(&Tutorial::petsTutorial).GetYourFirstPet(); }}) &&
    TutorialScripts::Add(TutorialMainStep::PetTrainPet, {"Pets_TrainPet_200072", [](Tutorial& t) {
                                                             return t.Script(&Tutorial::petsTutorial).PlayWithPet();
                                                         }});

/// Around a pet's place, whose arch and the paw over it rise above the place.
const Insets kPetPlacePadding{110, 30, 30, 30};
// The popup is hers whole, its title and its close button too: closed, it brings the hand back to the place.
const Insets kBuyPanelPadding{0, 0, 30, 0};
/// Where the hand stands beside the pet's place, in hand units. The pet button is the pet herself, whom it touches at
/// her flank, below her face.
constexpr Vec2 kPetPlaceHandOffset{0.45f, -0.35f};
/// The same at home, where the pet's button is her figure, her head at its middle.
constexpr Vec2 kPetFigureHandOffset{0.35f, -0.45f};
/// How far the shop's opening scroll has run before the guide points into it.
constexpr float kShopScrollShare = 0.9f;
/// The bubble over the buy popup, below the top of the screen.
constexpr float kBuyTooltipFromTop = 150;

bool IsCoverShown() {
    return GUIManager::instance->splashScreen->node->IsActiveInTree();
}

} // namespace

REGISTER_COMPONENT(PetsTutorial);

Insets PetsTutorial::PlacePadding(const Node& place) {
    Insets padding = kPetPlacePadding;
    const auto* bind = place.GetInChildren<PetItemBind>();
    const Rect signs = bind ? bind->ShownSignsBounds() : Rect{};
    if (signs.IsEmpty()) return padding;
    padding.bottom = std::max(padding.bottom, place.CanvasBounds().min.y - signs.min.y + kPetPlacePadding.bottom);
    return padding;
}

void PetsTutorial::KeepShelvesInSight(Tutorial& overlay, const PetShop& shop) {
    const Rect safe = Screen::CanvasSafeArea();
    overlay.KeepTooltipsClearOf(shop.ScrollArrow());
    std::vector<const PetItemBind*> shown;
    for (const Node* place : shop.petsPredefindedPlaceholders) {
        const auto* bind = place->GetInChildren<PetItemBind>();
        if (bind && place->IsActiveInTree() && place->CanvasBounds().Overlaps(safe)) shown.push_back(bind);
    }
    for (const PetItemBind* bind : shown) {
        for (const Node* sign : bind->ShownSigns())
            if (sign->CanvasBounds().Overlaps(safe)) overlay.KeepTooltipsClearOf(sign);
    }
    // The shop's name and the footer's words: a bubble above the row or below it would hide them. So would it the paw
    // medallions over the top row's arches, empty ones too, in the little room between them and the name.
    overlay.KeepTooltipsClearOf(shop.node->Find("shopTitle"));
    overlay.KeepTooltipsClearOf(GUIManager::instance->Footer->node);
    for (const Node* place : shop.petsPredefindedPlaceholders) {
        const Node* paw = place->Find("archPaw");
        if (paw && paw->IsActiveInTree() && paw->CanvasBounds().Overlaps(safe)) overlay.KeepTooltipsClearOf(paw);
    }
    // Their faces after the signs, which tell her what each one costs: where no place leaves all in sight, a face is
    // given up first.
    for (const PetItemBind* bind : shown) {
        if (IsShown(bind->Body())) overlay.KeepTooltipsClearOf(bind->Body());
    }
}

Vec2 PetsTutorial::BetweenShelves(Tutorial& overlay, const PetShop& shop, Vec2 usual) {
    constexpr float gap = 12;
    constexpr float halfHeight = 80;
    const Rect safe = Screen::CanvasSafeArea();
    KeepShelvesInSight(overlay, shop);
    // The foot of the top row: the lowest edge of the signs below its places that show on the screen.
    std::optional<float> topRowFoot;
    for (const Node* place : shop.petsPredefindedPlaceholders) {
        const auto* bind = place->GetInChildren<PetItemBind>();
        if (!bind || !place->IsActiveInTree()) continue;
        for (const Node* sign : bind->ShownSigns()) {
            const Rect bounds = sign->CanvasBounds();
            if (!bounds.Overlaps(safe)) continue;
            if (bounds.Center().y < place->CanvasBounds().Center().y)
                topRowFoot = std::max(topRowFoot.value_or(bounds.min.y), bounds.min.y);
        }
    }
    const float floor = GUIManager::instance->Footer->node->CanvasBounds().max.y;
    if (!topRowFoot || *topRowFoot - gap - 2 * halfHeight < floor) return usual;
    const float bottom = std::min(safe.min.y, safe.max.y);
    const float height = std::abs(safe.max.y - safe.min.y);
    return {0, (*topRowFoot - gap - halfHeight - bottom) / height * Tutorial::kTooltipReferenceHeight};
}

// Buying the first pet

Routine PetsTutorial::GetYourFirstPet() {
    Tutorial& overlay = *Tutorial::instance;
    overlay.BlockEverything();
    overlay.ShowBigTooltip(Translate("tutorial_buypet_gotopetshop"), {0, 400});
    if (CurrentScene() != "PetShop") co_await LeadToPetShop();
    overlay.HideHand();
    co_await Until([] { return !TutorialData.isChangingScenes; });
    co_await FindReferences();
    co_await PickAndBuy();
    overlay.ContinueToNextStep();
    overlay.PopulateTutorial();
}

Routine PetsTutorial::LeadToPetShop() {
    Tutorial& overlay = *Tutorial::instance;
    // A tap that slips through while a scene changes may take her elsewhere: the way starts again from there.
    while (CurrentScene() != "PetShop") {
        if (CurrentScene() != "City") {
            overlay.ShowBigTooltip(Translate("tutorial_buypet_gotopetshop"), {0, 400});
            co_await PointAtCityButton(0.5f);
            if (CurrentScene() != "City") continue;
        }
        overlay.HideAll();
        co_await PointAtCityBuilding([](City& city) { return city.petShopAnimator->node; },
                                     [](City& city) { city.PlayGoToPetShop(); });
    }
}

Routine PetsTutorial::PickAndBuy() {
    Tutorial& overlay = *Tutorial::instance;
    co_await WaitWhileCovered();
    overlay.blocker->BlockEverything();
    // The shop asks again for pets that did not come, and the hand waits for them.
    co_await Until([this] { return !petShop || petShop->IsLoaded(); });
    co_await Until([this] { return !petShop || petShop->scrollRectPos->Factor > kShopScrollShare; });

    // A popup closed without a purchase brings her back to the pet's place, to choose again.
    while (petShop && !TutorialData.isPetShopPetBought) {
        // A pet that she has already, as a deal of the VIP shop gives one, leaves its place empty: her first pet is
        // there. A purchase refused for it tells the shop so.
        if (petShop->OwnsAPet()) break;
        PetBuyPopup& popup = *petShop->petBuyPopup;
        Node* place = petShop->FirstPetPlace();
        if (!place) break;
        // The hand points at the place, which a drag of the row would take out of her reach.
        petShop->SetScrollable(false);
        // Her words come once the row rests, over the counter between the shelves: placed while it scrolls in, they
        // would jump aside from its arrow, its signs and faces as they came.
        overlay.HideTooltips();
        overlay.ShowSmallTooltip(Translate("tutorial_buypet_petshop_pickbunny"),
                                 BetweenShelves(overlay, *petShop, {0, 600}));
        overlay.BlockAroundTarget(place, PlacePadding(*place));
        overlay.ShowHand(place, HandType::RightHand, false, kPetPlaceHandOffset);
        overlay.Shine(place);
        co_await Until(
            [this] { return !petShop || petShop->petBuyPopup->node->IsActiveInTree() || petShop->OwnsAPet(); });
        Tutorial::Unshine(place);
        if (!petShop || petShop->OwnsAPet()) break;
        co_await Seconds(0.3);

        BetweenAlpha* panelFade = popup.popupController->panelAlphaTween;
        Node* panel = panelFade ? panelFade->node : popup.node;
        Tutorial::Unshine(place);
        Tutorial::Unshine(popup.petPlaceholder);
        Tutorial::Unshine(panel);
        overlay.BlockAroundTarget(panel, kBuyPanelPadding);
        // Above the popup, which it would cover in the middle of the screen: the pet, its name and its loyalty. Her
        // counters stay in sight, her dollars among them; where the popup leaves no room under them, it goes below.
        overlay.HideTooltips();
        overlay.KeepTooltipsClearOf(GUIManager::instance->Header->node);
        overlay.ShowSmallTooltip(Translate("tutorial_buypet_petshop_pickbunny"), GetTopPosition(kBuyTooltipFromTop));
        overlay.ShowHand(popup.buttonPriceLabel->node, HandType::RightHand);
        co_await Until([this] { return !petShop || !petShop->petBuyPopup->node->IsActiveInTree(); });

        overlay.HideTooltips();
        overlay.HideHand();
        if (TutorialData.isPetShopPetBought || IsPurchaseNoticeOpen()) break;
    }
    if (petShop) petShop->SetScrollable(true);
    if (petShop && petShop->OwnsAPet() && !IsPurchaseNoticeOpen()) co_return;
    co_await Until([] { return TutorialData.isPetShopPetBought; });
}

bool PetsTutorial::IsPurchaseNoticeOpen() {
    const ErrorPopupController* notice = FindAnywhere<ErrorPopupController>();
    return notice && notice->questionText->Text() == Translate("petshop_pet_bought");
}

// Training the pet

Routine PetsTutorial::PlayWithPet() {
    Tutorial& overlay = *Tutorial::instance;
    overlay.blocker->BlockEverything();
    overlay.HideHand();
    if (CurrentScene() != "Home") {
        GUIManager::instance->TransitionToNextScene("Home", true);
        co_await Until([] { return CurrentScene() == "Home"; });
        co_await Until([] { return !IsCoverShown(); });
    }
    co_await FindProfileControllerReference();
    overlay.BlockEverything();
    profileController->homeScroller->Scroller->SetHorizontalNormalizedPosition(0);
    co_await Seconds(0.7);
    co_await FindProfileControllerReference();

    // The home glides to its far end, where her pet waits.
    float velocity = 0;
    while (profileController) {
        ScrollView& scroller = *profileController->homeScroller->Scroller;
        const float position = scroller.HorizontalNormalizedPosition();
        if (std::abs(position) >= 0.9f) break;
        scroller.SetHorizontalNormalizedPosition(SmoothDamp(position, 1.f, velocity, 0.5f, Time::Delta()));
        co_await NextFrame();
    }
    co_await FindProfileControllerReference();

    profileController->homeScroller->ToggleScroller(false);
    // Held by reference: she may leave Home before the pets open, and its button goes with it.
    const Ref<Node> petButton = profileController->figures->btnPet->node;
    overlay.Shine(petButton.Get());
    overlay.BlockAroundTarget(petButton.Get(), kPetFigureMargins);
    overlay.ShowHand(petButton.Get(), HandType::RightHand, false, kPetFigureHandOffset);
    // The hand comes with words, clear of the pet that it points at and of the entries beside it.
    overlay.KeepTooltipsClearOf(petButton.Get());
    overlay.KeepTooltipsClearOf(profileController->node->Find("btnInventory"));
    overlay.KeepTooltipsClearOf(profileController->node->Find("btnCar"));
    overlay.ShowBigTooltip(Translate("tutorial_pet_openpet"), {0, 1300});
    co_await Until([this] { return (pets = FindAnywhere<Pets>()) != nullptr; });

    overlay.HideTooltips();
    KeepPetRoomInSight(overlay);
    overlay.ShowBigTooltip(Translate("tutorial_pet_trainpet"), {0, 250});
    Node* train = pets->trainButton->node;
    overlay.BlockAroundTarget(train);
    if (petButton) Tutorial::Unshine(petButton.Get());
    overlay.Shine(train);
    co_await Seconds(0.5);
    if (pets) overlay.ShowHand(pets->trainButton->node, HandType::MovingHand, true);
    co_await Until([] { return TutorialData.isPetsTrainingEnabled; });
    overlay.ContinueToNextStep();
    overlay.PopulateTutorial();
}

void PetsTutorial::KeepPetRoomInSight(Tutorial& overlay) {
    const Pets* room = FindAnywhere<Pets>();
    if (!room || !room->node->IsActiveInTree()) return;
    // The pet's card first, with her training on it, then the list of her pets above and the ways below.
    const Node* card = room->trainButton ? room->trainButton->node : nullptr;
    while (card && card->name != "goPetSettings") card = card->Parent();
    if (card) overlay.KeepTooltipsClearOf(card);
    overlay.KeepTooltipsClearOf(room->List());
    for (const Button* way : {room->wardrobeButton.Get(), room->btnMall.Get(), room->btnPetShop.Get()}) {
        if (way) overlay.KeepTooltipsClearOf(way->node);
    }
}

// Lookups

Routine PetsTutorial::FindReferences() {
    while (!(petShop = FindAnywhere<PetShop>())) co_await NextFrame();
}

Routine PetsTutorial::FindProfileControllerReference() {
    while (!(profileController = FindAnywhere<ProfileController>())) co_await NextFrame();
}

} // namespace velmora
