#include "tutorial/scripts/boutique/BoutiqueTutorial.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/Log.h"
#include "core/net/WebCom.h"
#include "core/ports/TutorialPort.h"
#include "core/state/MallEntry.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "engine/Random.h"
#include "engine/scene/Screen.h"
#include "engine/text/RichText.h"
#include "engine/time/Time.h"
#include "events/popup/EventsBoutique.h"
#include "events/popup/EventsPopupController.h"
#include "home/screen/HomeScroller.h"
#include "home/screen/ProfileController.h"
#include "shell/GUIManager.h"
#include "shell/hud/FooterBar.h"
#include "shell/rewards/RewardAnimations.h"
#include "shops/cart/CartDraggableManager.h"
#include "shops/cart/StoresCartController.h"
#include "shops/mall/Mall.h"
#include "shops/shelf/MallStoresItemCellView.h"
#include "tutorial/ScriptReadings.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialScripts.h"
#include "tutorial/overlay/TutorialBlocker.h"
#include "ui_kit/effects/repeating/PulseEffect.h"
#include "ui_kit/guide/TutorialTooltip.h"

namespace velmora {
namespace {

const bool added =
    TutorialScripts::Add(
        TutorialMainStep::WelcomeBoutique,
        {"Welcome_Boutique_200051",
         [](Tutorial& t) {
             return t.Script(&Tutorial::boutiqueTutorial).WelcomeBoutique({&t, &Tutorial::StartNextStep});
         }}) &&
    TutorialScripts::Add(TutorialMainStep::BoutiqueBuyItem,
                         {"Boutique_BuyItem_200084", [](Tutorial& t) {
                              return t.Script(&Tutorial::boutiqueTutorial).StepBuyItem({&t, &Tutorial::StartNextStep});
                          }});

/// The scene window leaves the header (52 units) and the footer (120) blocked.
constexpr Vec2 kSceneWindowOffsetMin{0, 120};
constexpr Vec2 kSceneWindowOffsetMax{0, -52};
/// The hand shows for a moment now and then, its finger on the near side of the cart's button, in tenths of the
/// screen's height. Our hand taps with its fingertip at the place given: a step of a fifth of the screen to the side,
/// as a hand held by its wrist would need, would point it at the lady instead.
constexpr Vec2 kCartHandOffset{-0.3f, 0};
constexpr float kCartHandSeconds = 2;
/// How long a closed panel is given for the scene that its tap asked for to begin.
constexpr double kSettleSeconds = 0.5;

EventsPopupController* FindEvents() {
    return FindAnywhere<EventsPopupController>();
}

bool IsLockedCollection() {
    return MallEntry::collectionType == MallEntry::kLockedOutlet;
}

} // namespace

REGISTER_COMPONENT(BoutiqueTutorial);

// The welcome

Routine BoutiqueTutorial::WelcomeBoutique(Action onFinish) {
    if (isStepActive) {
        Log::Error("Tutorial trying to start a BoutiqueTutorial step while one is still active.");
        co_return;
    }
    isStepActive = true;
    co_await Welcome();
    Overlay().MarkStepAsCompleted();
    isStepActive = false;
    onFinish();
}

Routine BoutiqueTutorial::Welcome() {
    Tutorial& overlay = Overlay();
    overlay.BlockEverything();
    co_await Seconds(0.05);
    Ref<ProfileController> home;
    co_await Until([&home] { return (home = FindAnywhere<ProfileController>()) != nullptr; });
    home->homeScroller->PlayFirstVisitAnimation();
    overlay.ShowBigTooltip(Translate("tutorial_start_gotoboutique", EscapeMarkup(PlayerData.lady_name)), {0, 370});
    co_await Seconds(2);
    if (FindEvents()) co_return;
    co_await OpenBoutiqueInEvents();
    co_await Until([] { return FindEvents() != nullptr; });
}

Routine BoutiqueTutorial::OpenBoutiqueInEvents() {
    Tutorial& overlay = Overlay();
    co_await Seconds(0.2);
    Node* eventsButton = GUIManager::instance->Footer->rectEventsButton;
    // The hand comes with its words: the welcome's, or on the way back to the boutique (after a restart, or from
    // an event's scene that a card's tap took her to) words of its own.
    const bool isSaidHere = !overlay.bigTooltip->IsActive();
    if (isSaidHere) overlay.ShowBigTooltip(Translate("tutorial_boutique_back_to_events"), {0, 370});
    overlay.ShowHand(eventsButton, HandType::LeftHand);
    overlay.BlockAroundTarget(eventsButton);
    overlay.Shine(eventsButton);
    co_await overlay.WaitForUserInput();
    co_await Until([] { return FindEvents() != nullptr; });
    overlay.BlockEverything();
    overlay.HideHand();
    if (isSaidHere) overlay.HideTooltips();
    Tutorial::Unshine(eventsButton);

    Ref<EventsPopupController> popup = FindEvents();
    co_await Until([popup] { return !popup || !IsShown(popup->loadingCircle); });
    if (!popup) co_return;
    popup->OnBoutiqueTabClick();
    co_await Until([popup] { return !popup || IsShown(popup->goPanelBoutique); });
}

// The purchase

Routine BoutiqueTutorial::StepBuyItem(Action onFinish) {
    if (isStepActive) {
        Log::Error("Tutorial trying to start a BoutiqueTutorial step while one is still active.");
        co_return;
    }
    isStepActive = true;
    co_await SendToBoutiqueShop();
    co_await CheckoutItems();
    isStepActive = false;
    onFinish();
}

void BoutiqueTutorial::StartTutorial() {
    StartRoutine(StandaloneBuyStep());
}

Routine BoutiqueTutorial::StandaloneBuyStep() {
    co_await StepBuyItem({});
    Log::Info("Tutorial finish");
    Overlay().blocker->Disable(0);
}

Routine BoutiqueTutorial::SendToBoutiqueShop() {
    Tutorial& overlay = Overlay();
    if (!FindEvents()) {
        co_await OpenBoutiqueInEvents();
        co_await Until([] { return FindEvents() != nullptr; });
    }
    // The hint speaks of the boutique's cards: it goes while another tab shows or once she has left the panel, for an
    // event's scene say, and the guide leads her back to the boutique from wherever that took her.
    while (CurrentScene() != "MallStore") {
        Ref<EventsPopupController> popup = FindEvents();
        if (!popup) {
            overlay.HideTooltips();
            // A card's tap closes the panel a moment before the store's scene comes.
            co_await SceneSettled();
            if (CurrentScene() == "MallStore") break;
            co_await OpenBoutiqueInEvents();
            co_await Until([] { return FindEvents() != nullptr || CurrentScene() == "MallStore"; });
            continue;
        }
        if (!IsShown(popup->goPanelBoutique)) {
            overlay.HideTooltips();
            co_await Until(
                [popup] { return !popup || IsShown(popup->goPanelBoutique) || CurrentScene() == "MallStore"; });
            continue;
        }
        // The bubble's place follows the cards, which slide in with the panel.
        co_await CardsAtRest(popup);
        if (!popup) continue;
        overlay.ShowBigTooltip(Translate("tutorial_boutique_announcement"), AnnouncementPosition(*popup));
        overlay.BlockEverything();
        GuardBoutiquePanel(*popup);
        // Without margins, which would take in the tabs above the cards.
        overlay.BlockAroundTarget(popup->goPanelBoutique, Insets{});
        // The bubble speaks of the cards: it stands below them and the outlet's line, over the draws that are off
        // while she picks, and leaves the panel's title, its close button and tabs in sight, the cards and that line.
        overlay.LetTooltipsOverHole();
        if (popup->btnClose) overlay.KeepTooltipsClearOf(popup->btnClose->node->Parent());
        for (const Ref<CutoutTab>& tab : popup->Tabs()) overlay.KeepTooltipsClearOf(tab ? tab->node : nullptr);
        for (const Ref<Node>& card : popup->boutiqueViews()) overlay.KeepTooltipsClearOf(card.Get());
        overlay.KeepTooltipsClearOf(popup->boutique->Description());
        // Cards that were still on their way when it showed, or that a later list brings, take it along.
        while (popup && IsShown(popup->goPanelBoutique) && CurrentScene() != "MallStore") {
            overlay.MoveBigTooltip(AnnouncementPosition(*popup));
            co_await NextFrame();
        }
    }
    overlay.HideTooltips();
    overlay.BlockEverything();
    overlay.HideHand();
}

Routine BoutiqueTutorial::SceneSettled() {
    const auto isSettled = [] { return WebCom::instance->SyncRequestCount() == 0 && !TutorialData.isChangingScenes; };
    co_await Until(isSettled);
    co_await Seconds(kSettleSeconds);
    co_await Until(isSettled);
}

void BoutiqueTutorial::GuardBoutiquePanel(EventsPopupController& popup) {
    Tutorial& overlay = Overlay();
    overlay.BlockAroundTarget(popup.goPanelBoutique);
    for (const Ref<Node>& card : popup.boutiqueViews()) overlay.Shine(card.Get());
    popup.goButtonUnlockAll().SetInteractable(false);
    popup.goButtonDrawNew().SetInteractable(false);
    // The free draw too, and through the lists that come later, or a draw would take away the cards she is to pick.
    popup.boutique->HoldDraws();
}

Routine BoutiqueTutorial::CardsAtRest(Ref<EventsPopupController> popup) {
    std::optional<Vec2> last;
    for (float waited = 0; popup && waited < 1; waited += Time::Delta()) {
        const std::vector<Ref<Node>>& cards = popup->boutiqueViews();
        const Vec2 now = cards.empty() || !cards.front() ? Vec2{} : cards.front()->CanvasBounds().min;
        if (last && *last == now) co_return;
        last = now;
        co_await NextFrame();
    }
}

// Just below the lowest card in sight, and below the outlet's line under the cards where it shows: above the cards
// stand the panel's title and tabs, which she reads.
Vec2 BoutiqueTutorial::AnnouncementPosition(EventsPopupController& popup) {
    constexpr Vec2 usual{0, 1110};
    constexpr float gap = 24;
    constexpr float halfHeight = 110;
    const Rect panel = popup.goPanelBoutique->CanvasBounds();
    std::optional<float> lowest;
    const auto takeIn = [&](const Node* above) {
        if (!above || !above->IsActiveInTree() || !above->CanvasBounds().Overlaps(panel)) return;
        const float foot = std::max(above->CanvasBounds().min.y, panel.min.y);
        lowest = std::min(lowest.value_or(foot), foot);
    };
    for (const Ref<Node>& card : popup.boutiqueViews()) takeIn(card.Get());
    if (lowest) takeIn(popup.boutique->Description());
    if (!lowest) return usual;
    const Rect safe = Screen::CanvasSafeArea();
    const float bottom = std::min(safe.min.y, safe.max.y);
    const float height = std::abs(safe.max.y - safe.min.y);
    return {0, (*lowest - gap - halfHeight - bottom) / height * Tutorial::kTooltipReferenceHeight};
}

Routine BoutiqueTutorial::CheckoutItems() {
    Tutorial& overlay = Overlay();
    co_await Until([] { return !IsShown(GUIManager::instance->splashScreen->node); });
    co_await Until([this] { return (mall = FindAnywhere<Mall>()) != nullptr; });
    if (IsLockedCollection()) {
        co_await UnlockStore();
        co_await Until([this] { return (mall = FindAnywhere<Mall>()) != nullptr; });
    }
    mall->goBtnStoresSwitcher->SetActive(false);
    mall->goBtnCharacterSwitcher->SetActive(false);
    overlay.BlockEverything();

    isOkPressed = false;
    ShowStartingCurrencies(overlay, *mall, {this, [this] {
                                                if (GrantStartingCurrencies()) {
                                                    const Vec2 start = Overlay().bigTooltip->node->WorldPosition();
                                                    RewardAnimations::Instance->IncreaseDiamondsAnimation(
                                                        start, TutorialData.startingDiamonds, LerpType::Lerp);
                                                    RewardAnimations::Instance->IncreaseEmeraldsAnimation(
                                                        start, TutorialData.startingEmeralds, LerpType::Lerp);
                                                    GUIManager::instance->PopulateHud();
                                                }
                                                isOkPressed = true;
                                            }});
    co_await Until([this] { return isOkPressed; });
    overlay.HideTooltips();
    if (!mall) co_return;
    overlay.Shine(mall->goBtnAddToCart);
    SayOverScene("tutorial_boutique_pick_item");

    CreateSceneWindow();
    co_await EndOfFrame();
    BlockAroundSceneWindow();
    events = nullptr;
    WatchMall(*mall);
    isItemsShineMaterialSet = false;

    // Filling the cart: the collection she is in, or another that she picks from the list.
    while (mall && std::ssize(mall->storesCartController->items) < TutorialData.boutiqueBuyItemsRequirement) {
        if (isOtherBoutiqueOpened && !events) {
            co_await TakeOverOtherCollection();
            SayOverScene("tutorial_boutique_pick_item");
        }
        // Once she has picked a piece, the words would lie over it as she wears it: Add, shining, is what they named.
        const bool isPiecePicked = IsShown(mall->goBtnAddToCart);
        if (!isOtherBoutiqueOpened && isPiecePicked == Overlay().bigTooltip->IsActive())
            isPiecePicked ? Overlay().HideTooltips() : SayOverScene("tutorial_boutique_pick_item");
        if (!isItemsShineMaterialSet) ShineItems(true);
        co_await NextFrame();
    }
    if (!mall) co_return;

    ShineItems(false);
    Tutorial::Unshine(mall->goBtnAddToCart);
    overlay.Shine(mall->rectTrContainerToggleCartBtn);
    SayOverScene("tutorial_boutique_open_cart", true);
    isBought = false;
    Ref<CartDraggableManager> cartDraggable = mall->goCartPanel->Get<CartDraggableManager>();
    AppendToggleCartEvents(*mall, *cartDraggable);
    handPointingCart = StartRoutine(HandPointingCart(cartDraggable, mall));

    while (!isBought) {
        if (isOtherBoutiqueOpened && !events) {
            co_await TakeOverOtherCollection();
            if (!mall) co_return;
            overlay.Shine(mall->rectTrContainerToggleCartBtn);
            SayOverScene("tutorial_boutique_open_cart", true);
            cartDraggable = mall->goCartPanel->Get<CartDraggableManager>();
            AppendToggleCartEvents(*mall, *cartDraggable);
            handPointingCart.Stop();
            handPointingCart = StartRoutine(HandPointingCart(cartDraggable, mall));
        }
        co_await NextFrame();
    }

    handPointingCart.Stop();
    overlay.HideHand();
    overlay.HideTooltips();
    if (mall) Tutorial::Unshine(mall->goBuyButton);
    co_await Seconds(0.2);
    if (sceneWindow) sceneWindow->Destroy();
    Node* homeButton = GUIManager::instance->Footer->rectHomeButton;
    overlay.ShowBigTooltip(Translate("tutorial_boutique_buyitem_tryclothes"), {0, 340});
    overlay.ShowHand(homeButton, HandType::RightHand);
    overlay.BlockAroundTarget(homeButton);
    overlay.Shine(homeButton);
    co_await Until([] { return CurrentScene() != "MallStore"; });
    Tutorial::Unshine(homeButton);
    overlay.BlockingDisable();
    overlay.HideHand();
}

Routine BoutiqueTutorial::TakeOverOtherCollection() {
    const Mall* old = mall.Get();
    co_await Until([this, old] {
        Mall* shown = FindAnywhere<Mall>();
        if (shown && shown != old) mall = shown;
        return shown && shown != old;
    });
    WatchMall(*mall);
    mall->goBtnStoresSwitcher->SetActive(false);
    isOtherBoutiqueOpened = false;
    isItemsShineMaterialSet = false;
    BlockAroundSceneWindow();
}

void BoutiqueTutorial::WatchMall(Mall& shown) {
    shown.btnBackToCollectionsPanel->onClick.Connect(this, [this] { OnBoutiqueTutorialBackClick(); });
    // Bought once the checkout succeeds: a refused one, for want of diamonds, leaves her at the cart.
    Ports::tutorialHooks.onMallItemsCheckoutDone.action = {this, [this] { isBought = true; }};
}

void BoutiqueTutorial::OnBoutiqueTutorialBackClick() {
    Tutorial& overlay = Overlay();
    events = FindEvents();
    if (events) GuardBoutiquePanel(*events);
    overlay.HideTooltips();
    overlay.HideHand();
    isOtherBoutiqueOpened = true;
}

void BoutiqueTutorial::AppendToggleCartEvents(Mall& shown, CartDraggableManager& cartDraggable) {
    if (Button* toggle = shown.rectTrContainerToggleCartBtn->GetInChildren<Button>())
        toggle->onClick.Connect(this, [cart = Ref<Node>(shown.goCartPanel.Get()),
                                       title = Ref<Node>(shown.goBottomPanel->Find("txtPageTitle"))] {
            // The words that sent her to the cart keep clear of the shelf; these keep clear of the cart that slides
            // in, whose Buy they name, over the shelf that she is done with, below its title, which names the
            // collection that she buys from.
            Tutorial& overlay = Overlay();
            overlay.HideTooltips();
            overlay.KeepTooltipsClearOf(cart.Get());
            overlay.KeepTooltipsClearOf(title.Get());
            overlay.ShowBigTooltip(Translate("tutorial_boutique_buyitem_gocheckout"), {0, 340});
            overlay.HideHand();
        });
    cartDraggable.onCloseCart.Connect(this, [this] {
        if (!isBought) Overlay().HideTooltips();
    });
}

Routine BoutiqueTutorial::HandPointingCart(Ref<CartDraggableManager> cartDraggable, Ref<Mall> shown) {
    if (!shown) co_return;
    Ref<Node> toggle = shown->rectTrContainerToggleCartBtn;
    while (cartDraggable && toggle) {
        co_await Seconds(Random::Range(10, 16));
        if (!cartDraggable || cartDraggable->currentCartState == CartStates::Open) continue;
        Overlay().ShowHand(toggle.Get(), HandType::LeftHand, false, kCartHandOffset);
        float shown = 0;
        while (shown < kCartHandSeconds && cartDraggable && cartDraggable->currentCartState != CartStates::Open) {
            shown += Time::Delta();
            co_await NextFrame();
        }
        Overlay().HideHand();
    }
}

// The unlock of a locked collection

Routine BoutiqueTutorial::UnlockStore() {
    Tutorial& overlay = Overlay();
    co_await Until([this] { return (mall = FindAnywhere<Mall>()) != nullptr; });
    if (!IsLockedCollection()) co_return;
    mall->goBtnCharacterSwitcher->SetActive(false);
    overlay.BlockEverything();
    co_await Seconds(0.3);
    if (mall) overlay.Shine(mall->btnUnlockPulseEffect->node);
    CreateSceneWindow();
    BlockAroundSceneWindow();
    SayOverScene("tutorial_boutique_unlock");
    bool isBlockingEvents = false;

    // Ends as soon as the collection is no longer a locked one: unlocked, or another that was open already.
    while (IsLockedCollection()) {
        if (!mall) {
            co_await Until([this] { return (mall = FindAnywhere<Mall>()) != nullptr || !IsLockedCollection(); });
            if (!mall) break;
            mall->goBtnCharacterSwitcher->SetActive(false);
            overlay.Shine(mall->btnUnlockPulseEffect->node);
        }
        EventsPopupController* popup = FindEvents();
        if (popup && !isBlockingEvents) {
            // The words speak of the collection's screen, which the list of collections now hides.
            overlay.HideTooltips();
            GuardBoutiquePanel(*popup);
            isBlockingEvents = true;
        } else if (isBlockingEvents && !popup) {
            BlockAroundSceneWindow();
            SayOverScene("tutorial_boutique_unlock");
            isBlockingEvents = false;
        }
        co_await NextFrame();
    }
    if (sceneWindow) sceneWindow->Destroy();
    overlay.HideTooltips();
    overlay.HideHand();
}

// Helpers

// Each stage in the collection's screen says at once what she is to do there. The words stand above the shelf, as
// those of the currencies do, and step aside for the unlock's box, the piece's price and Add, and the cart's button;
// once she wears what she is to buy, for her figure too, beside her in the scene where it leaves no room above or
// below.
void BoutiqueTutorial::SayOverScene(const char* tag, bool isFigureInSight) {
    Tutorial& overlay = Overlay();
    overlay.HideTooltips();
    if (!mall) return;
    // The opening is the whole scene between the bars, which the words stand in: what they keep clear of is named.
    overlay.LetTooltipsOverHole();
    overlay.KeepTooltipsClearOf(mall->goBottomPanel);
    overlay.KeepTooltipsClearOf(mall->btnUnlockPulseEffect->node->Parent());
    overlay.KeepTooltipsClearOf(mall->goBtnAddToCart->Parent());
    overlay.KeepTooltipsClearOf(mall->rectTrContainerToggleCartBtn);
    if (isFigureInSight) {
        overlay.KeepTooltipsClearOf(mall->node->Find("figureMiddle"));
        // In the scene beside her, rather than low over the footer's words.
        overlay.KeepTooltipsClearOf(GUIManager::instance->Footer->node);
    }
    overlay.ShowBigTooltip(Translate(tag), {0, 600});
}

void BoutiqueTutorial::ShowStartingCurrencies(Tutorial& overlay, Mall& mall, Action onOk) {
    // Above the shelf, whose title names the collection that she has just opened.
    overlay.LetTooltipsOverHole();
    overlay.KeepTooltipsClearOf(mall.goBottomPanel);
    overlay.ShowBigTooltip(Translate("tutorial_boutique_give_resources"), {0, 600}, true, Translate("Global_Ok"),
                           std::move(onOk));
}

bool BoutiqueTutorial::GrantStartingCurrencies() {
    if (PlayerData.diamonds != 0 || PlayerData.emeralds != 0) return false;
    PlayerData.diamonds = TutorialData.startingDiamonds;
    PlayerData.emeralds = TutorialData.startingEmeralds;
    return true;
}

void BoutiqueTutorial::ShineItems(bool isShining) {
    if (!mall) return;
    for (MallStoresItemCellView* cell : mall->node->GetAllInChildren<MallStoresItemCellView>(Search::All))
        isShining ? Overlay().Shine(cell->RawImage()) : Tutorial::Unshine(cell->RawImage());
    isItemsShineMaterialSet = isShining;
}

Node& BoutiqueTutorial::CreateSceneWindow() {
    if (sceneWindow) sceneWindow->Destroy();
    Node& window = *GUIManager::instance->goScreenSafeAreaContainer->AddChild("tempBlocker");
    window.SetAnchors({0, 0}, {1, 1});
    window.SetOffsets(kSceneWindowOffsetMin, kSceneWindowOffsetMax);
    sceneWindow = &window;
    return window;
}

void BoutiqueTutorial::BlockAroundSceneWindow() {
    // Without margins: the window already stops where the header and the footer begin.
    if (sceneWindow) Overlay().BlockAroundTarget(sceneWindow.Get(), Insets{});
}

} // namespace velmora
