/*
 * Fills the boutique tab from a block of JSON, which comes either with the events list or as the
 * answer to a draw or an unlock. ParseRandomCollections stores the block's count, flags and prices
 * in the members, and UpdateFreeDraw turns them into shown, hidden and disabled buttons.
 * UpdateWithNoAvailableCollections has to follow it, since UpdateFreeDraw turns the paid button on
 * again. Draw and unlock both end in Send, whose answer goes through the same parsing.
 */
#include "events/popup/EventsBoutique.h"

#include "core/net/WebCom.h"
#include "core/ports/TutorialPort.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "shell/GUIManager.h"
#include "store/notifications/NotificationManager.h"
#include "ui_kit/prices/SpendingPrompt.h"

namespace velmora {
namespace {

constexpr int kPlaceholders = 3;
constexpr float kCardDelay = 0.15f;
/// A draw that still has so few collections left, and no paid draw of new ones, is all but over.
constexpr int kAlmostAllCollected = 5;
constexpr int kEmeraldsOrDiamonds = 4;

/// The first card fades in 0.1 s, the second in 0.15 s, and each further one 0.05 s slower.
float FadeOutSeconds(int index) {
    // Index 3 gives 0.15 + 0.05 * 2 = 0.25 s.
    return index == 0 ? 0.1f : 0.15f + 0.05f * static_cast<float>(index - 1);
}

// Every code but 4 is cast as it stands, so the numbers of Resource must match the codes that the
// prices carry.
Resource CurrencyOf(int code) {
    return code == kEmeraldsOrDiamonds ? Resource::Emeralds : static_cast<Resource>(code);
}

} // namespace

REGISTER_COMPONENT(EventsBoutique);

void EventsBoutique::OnCreate() {
    btnFreeDraw->onClick.Connect(this, &EventsBoutique::OnClickFreeDraw);
    goButtonDrawNew->onClick.Connect(this, &EventsBoutique::OnClickDrawNew);
    goButtonUnlockAll->onClick.Connect(this, &EventsBoutique::OnClickUnlockAll);
    btnBoutiqueInfo->onClick.Connect(this, &EventsBoutique::OnBoutiqueInfoClick);
    btnUnlockedCollections->onClick.Connect(this, &EventsBoutique::GetUnlockedCollectionsRequest);
}

// Cards, countdown and prices stay as they were when the block leaves them out, while the count
// and the flags are read anew each time.
void EventsBoutique::ParseRandomCollections(const Json& data, std::string_view key, bool isUnlock) {
    const Json& block = data[key];
    if (block.Has("collections")) ShowCollections(block["collections"], MallEntry::kLockedOutlet, isUnlock);
    if (block.Has("timeLeftFreeDraw")) {
        const int seconds = block.TryGetInt("timeLeftFreeDraw");
        // Zero is passed on too, because the old countdown must stop even when no new one starts.
        UpdateTimer(seconds);
        if (seconds > 0) NotificationManager::ScheduleBoutiqueFreeDrawCollections(seconds);
    }
    randomCollectionsCount = block.TryGetInt("availableNewRandomCollectionsLeft");
    isAvailableNextDraw = block.TryGetBool("isAvailableNextDraw");
    isAvailableUnlockAll = block.TryGetBool("isAvailableUnlockAll");
    isAvailableDrawNewRandomCollection = block.TryGetBool("isAvailableDrawNewRandomCollections");
    isAvailableFreeDraw = block.TryGetBool("isAvailableFreeDraw");
    if (block.Has("priceNewDraw"))
        ReadPrice(block["priceNewDraw"], priceNewDraw, currencyNewDraw, *priceDrawNew, *goDrawNewAdditionalDiamonds);
    if (block.Has("priceUnlockAll"))
        ReadPrice(block["priceUnlockAll"], priceUnlock, currencyUnlock, *priceUnlockAll,
                  *goUnlockAllAdditionalDiamonds);
    // Comes last, as it reads the flags and the count set above. The empty text is left to the
    // caller: the answer to a draw updates it at once, the events list when the tab is chosen.
    UpdateFreeDraw();
}

// Replaces whatever cards are there, so draws, unlocks and the list of unlocked collections share
// one container. `collectionType` goes into each card's record, while `isUnlock` only picks the
// effect that it appears with.
void EventsBoutique::ShowCollections(const Json& collections, int collectionType, bool isUnlock) {
    ClearBoutiqueViews();
    if (collections.Items().empty()) {
        AddPlaceholders();
    } else {
        GUIManager::instance->SetPerformance(Performance::High, 2);
        for (const Json& card : collections.Items())
            InstantiateBoutiqueView(EventsPopupCollectionData::Parse(card, collectionType), isUnlock);
    }
    // Puts the buttons back at the end of their parent's children, after anything just added
    // there.
    goButtons->SetAsLastSibling();
}

void EventsBoutique::AddPlaceholders() {
    for (int index = 0; index < kPlaceholders; ++index) {
        Node* placeholder = Utilities::AddChild(boutiqueContainer, placeholderTemplate);
        placeholder->SetActive(true);
        // Kept in the same list as the cards, so that the next ClearBoutiqueViews removes
        // placeholders as well.
        boutiqueViews.emplace_back(placeholder);
    }
}

void EventsBoutique::InstantiateBoutiqueView(const EventsPopupCollectionData& data, bool isUnlock) {
    EventsPopupCollectionView* card = Utilities::AddChild(boutiqueContainer, collectionTemplate);
    card->node->SetActive(true);
    card->PopulateRandomCollection(data, {this, &EventsBoutique::OnClickTooltip});
    card->button->onClick.Connect(this, [this, view = Ref(card)] { onCollectionClick(view); });
    // Effects are played only on cards in sight; under a hidden tab the cards are simply made.
    if (card->node->IsActiveInTree()) {
        // The place is counted among all children of the container, not only the cards. Index 0
        // waits 0.15 s and index 3 waits 0.6 s, so the cards come one after another.
        const int index = card->node->SiblingIndex();
        const float delay = static_cast<float>(index + 1) * kCardDelay;
        if (isUnlock) {
            card->PlayUnlockEffect(delay);
        } else {
            card->PlayIntroEffect(index % 2 == 0, delay);
        }
    }
    boutiqueViews.emplace_back(card->node);
}

void EventsBoutique::ClearBoutiqueViews() {
    const bool isShown = goPanelBoutique->IsActiveInTree();
    int index = 0;
    // The list is emptied before the old views are gone, so that new cards can be entered while
    // the old ones still fade.
    for (const Ref<Node>& view : std::exchange(boutiqueViews, {})) {
        if (!view) continue;
        // With the panel out of sight there is nothing to fade.
        if (!isShown) {
            view->Destroy();
            continue;
        }
        // Leaves the container but keeps its place on the screen, so that a fading card takes no
        // room among the new ones and does not shift their sibling indices.
        view->SetParent(goPanelBoutique, Keep::World);
        // `index` rises only for views that do fade, so one that is already gone leaves no gap in
        // the times.
        transitions.FadeCanvasGroupOut(view->GetOrAdd<Group>(), FadeOutSeconds(index++),
                                       {view, [view] { view->Destroy(); }});
    }
}

// Keeps the raw code in `currency`, because Send works with that, while the view is given the
// Resource made from it.
void EventsBoutique::ReadPrice(const Json& price, int& amount, int& currency, PriceView& view,
                               Node& additionalDiamonds) {
    currency = price.At("currency").AsInt();
    amount = price.At("amount").AsInt();
    view.Show({CurrencyOf(currency), amount});
    additionalDiamonds.SetActive(currency == kEmeraldsOrDiamonds);
}

// Works from stored state alone, so it can run again whenever the tab is chosen. One flag decides
// between two sets: the free button with its description, or the paid button with the timer.
void EventsBoutique::UpdateFreeDraw() {
    btnFreeDraw->SetActive(isAvailableFreeDraw);
    goDescription->SetActive(isAvailableFreeDraw);
    goButtonDrawNew->SetActive(!isAvailableFreeDraw);
    goTimerBlock->SetActive(!isAvailableFreeDraw);
    goButtonUnlockAll->SetActive(isAvailableUnlockAll);
    Translation::SetText(txtDescription, Translate("hud_eventspopup_boutique_description"));
    // An earlier block may have turned the button off, so it starts out enabled here and the cases
    // below take that back.
    goButtonDrawNew->SetInteractable(true);
    Utilities::RemoveGrayscale(goButtonDrawNew->node);
    // With a count of 3 and no new draw the button goes off and the text names 3; with 6 it stays
    // on. A count of 0 is handled by UpdateWithNoAvailableCollections.
    if (randomCollectionsCount >= 1 && randomCollectionsCount <= kAlmostAllCollected &&
        !isAvailableDrawNewRandomCollection) {
        goDescription->SetActive(true);
        DisableDrawNew();
        Translation::SetText(txtDescription,
                             Translate("hud_eventspopup_boutique_almost_all_collected", randomCollectionsCount));
    }
    // Must come after the paid button has been enabled above, or each new block would lift the
    // hold.
    if (isHeld) ApplyHold();
    StaticData.hasBoutiqueCollectionFreeTry = isAvailableFreeDraw;
    GUIManager::instance->UpdateFooterEventsNotification();
    ShowFreeTryDot();
}

void EventsBoutique::ShowFreeTryDot() {
    // Reads the shared flag and not the member, so the dot can already be shown on opening, before
    // an answer has set the member.
    goBoutiqueDot->SetActive(!Ports::tutorial->IsActive() && StaticData.hasBoutiqueCollectionFreeTry);
}

void EventsBoutique::UpdateWithNoAvailableCollections() {
    // All four must hold: a count of 0 with isAvailableUnlockAll still set keeps the text hidden.
    const bool isEmpty =
        randomCollectionsCount < 1 && !isAvailableFreeDraw && !isAvailableNextDraw && !isAvailableUnlockAll;
    txtBoutiqueEmpty->SetActive(isEmpty);
    if (isEmpty) {
        Translation::SetText(txtBoutiqueEmpty, Translate("hud_eventspopup_locked_collections_not_available"));
        DisableDrawNew();
    }
}

void EventsBoutique::DisableDrawNew() {
    goButtonDrawNew->SetInteractable(false);
    Utilities::ToGrayscale(goButtonDrawNew->node);
    txtDrawNew->SetColor(Color::White());
}

void EventsBoutique::HoldDraws() {
    isHeld = true;
    ApplyHold();
}

void EventsBoutique::ApplyHold() {
    for (Button* button : {btnFreeDraw.Get(), goButtonDrawNew.Get(), goButtonUnlockAll.Get()}) {
        button->SetInteractable(false);
        Utilities::ToGrayscale(button->node);
    }
}

// The next free draw

void EventsBoutique::UpdateTimer(int seconds) {
    // A new block replaces the countdown of the last, so that only one asks for the list when it ends.
    txtFreeDrawTimer->StopCountdown();
    // A block with no wait signals nothing, so it cannot make the panel ask for the list again at
    // once.
    if (seconds < 1) return;
    txtFreeDrawTimer->StartCountdown(seconds, this, {this, [this] { onFreeDrawDue(); }});
}

// Drawing and unlocking

void EventsBoutique::OnClickFreeDraw() {
    DrawRandomCollectionsRequest();
}

// A paid draw is confirmed first, whereas the free one is sent straight from the tap.
void EventsBoutique::OnClickDrawNew() {
    GUIManager::instance->OpenConfirmationPopup(Translate("hud_eventspopup_boutique_draw_new_confirm"),
                                                {this, &EventsBoutique::DrawRandomCollectionsRequest});
}

void EventsBoutique::OnClickUnlockAll() {
    GUIManager::instance->OpenConfirmationPopup(Translate("mall_unlock_confirmation_message"),
                                                {this, &EventsBoutique::UnlockRandomCollectionsRequest});
}

void EventsBoutique::DrawRandomCollectionsRequest() {
    // Free and paid draws send the same request; the 0 only concerns the price check made here
    // before sending.
    Send("outletmall/collections/random/draw", isAvailableFreeDraw ? 0 : priceNewDraw, currencyNewDraw, false);
}

void EventsBoutique::UnlockRandomCollectionsRequest() {
    Send("outletmall/collections/random/unlock", priceUnlock, currencyUnlock, true);
}

void EventsBoutique::Send(const char* route, int price, int currency, bool isUnlock) {
    // The request holds this guard while it is under way, so a further tap in that time is
    // dropped.
    if (isWaiting) return;
    // Only a price in diamonds is looked at here: prices in other currencies are the server's to check.
    PayOrTopUp({ParseResource(std::to_string(currency)), price}, Tests::Diamonds,
               {this, [this, route, isUnlock] {
                    WebCom::instance->Request(
                        this, route, {},
                        [this, isUnlock](const Json& answer) { GetRandomCollectionsRequestDone(answer, isUnlock); },
                        {.holding = isWaiting});
                }});
}

void EventsBoutique::GetRandomCollectionsRequestDone(const Json& answer, bool isUnlock) {
    if (!answer.IsObject()) return;
    // A block wins over a message when the answer has both, and an answer with neither changes
    // nothing.
    if (answer.Has("randomCollectionsUpdated")) {
        ParseRandomCollections(answer, "randomCollectionsUpdated", isUnlock);
        UpdateWithNoAvailableCollections();
        GUIManager::instance->UpdatePlayerResources();
    } else if (answer.Has("message")) {
        GUIManager::instance->ShowErrorPopup(answer["message"].Text());
    }
}

void EventsBoutique::GetUnlockedCollectionsRequest() {
    WebCom::instance->Request(this, "outletmall/collections/get/unlocked", {}, [this](const Json& answer) {
        // Only the cards change: prices, flags and countdown stay as the last block left them.
        // Without "collections" the present cards remain.
        if (answer.Has("collections")) ShowCollections(answer["collections"], MallEntry::kOpenOutlet, false);
    });
}

// Texts

void EventsBoutique::OnBoutiqueInfoClick() {
    GUIManager::instance->ShowErrorPopup(Translate("hud_eventspopup_boutique_info_popup"));
}

// The collection rows of the events list use this too, so `anchor` may lie outside this tab.
void EventsBoutique::OnClickTooltip(Ref<Node> anchor) {
    tooltip->Show(anchor, TooltipViewData::Below(Translate("hud_eventspopup_boutique_lock_tooltip_title"),
                                                 Translate("hud_eventspopup_boutique_lock_tooltip_description")));
}

} // namespace velmora
