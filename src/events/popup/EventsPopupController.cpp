/*
 * Loads the events list, shares it out between the rows and the boutique, and answers the taps on
 * tabs and entries. Open sends the request, and OnGetEventsDone clears the old rows, parses the
 * sections, chooses a tab and starts the routines that make and fade in the rows. The same path
 * runs again when the boutique's countdown ends, so it has to work on a panel that is already
 * filled. A failed request is repeated after a pause, as long as `eventsRetries` allows it and the
 * panel is open.
 */
#include "events/popup/EventsPopupController.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/net/WebCom.h"
#include "core/ports/TutorialPort.h"
#include "core/state/EventsData.h"
#include "core/state/MallEntry.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerTime.h"
#include "core/state/StaticData.h"
#include "core/state/TutorialData.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "engine/templates/Templates.h"
#include "engine/ui/layout/Layout.h"
#include "events/model/EventScene.h"
#include "events/popup/rows/EventsPopupEventView.h"
#include "events/popup/rows/EventsPopupLimitedDeckView.h"
#include "events/popup/rows/EventsPopupLimitedItemView.h"
#include "events/popup/rows/EventsPopupSpecialOfferView.h"
#include "events/prize_games/lucky_cards/LuckyCards.h"
#include "shell/GUIManager.h"
#include "shops/early_unlock/EarlyUnlockPopup.h"

namespace velmora {
namespace {

// Set as a panel is created and emptied as it is detached, so Instance gives null when there is
// none.
Ref<EventsPopupController> openPanel;

constexpr float kTabFade = 0.13f;

} // namespace

REGISTER_COMPONENT(EventsPopupController);

EventsPopupController* EventsPopupController::Instance() {
    return openPanel ? &*openPanel : nullptr;
}

void EventsPopupController::PopulateEventsNotification(const Json& eventsNotification) {
    EventsData.PopulateEventsNotification(eventsNotification);
}

void EventsPopupController::UpdateEventNotification(const std::string& eventId, bool hasFreeTry) {
    // The footer is refreshed only when the stored notification reports a change.
    if (EventsData.UpdateEventNotification(eventId, hasFreeTry)) GUIManager::instance->UpdateFooterEventsNotification();
}

void EventsPopupController::OnCreate() {
    openPanel = this;
    for (int index = 0; index < std::ssize(tabs); ++index) {
        tabs[index]->node->Get<Button>()->onClick.Connect(this, [this, index] {
            if (index == kLimitedTab) return OnLimitedTabClick();
            OnBoutiqueTabClick();
        });
    }
    // The boutique cannot load the list itself; it signals, and the whole list is fetched again,
    // its own block included.
    boutique->onFreeDrawDue.Connect(this, &EventsPopupController::GetEvents);
    boutique->onCollectionClick.Connect(this, &EventsPopupController::OnClickCollection);
}

void EventsPopupController::OnDetach() {
    // A newer panel may have been created before this one goes, and its entry must not be wiped.
    if (openPanel == this) openPanel = {};
}

// Opening and loading

void EventsPopupController::Open() {
    // Stays until an answer comes, and meanwhile both tab handlers ignore taps.
    loadingCircle->SetActive(true);
    PanelController::Open();
    GetEvents();
    boutique->ShowFreeTryDot();
    StartEventsIntroduction();
}

void EventsPopupController::StartEventsIntroduction() {
    // Runs at exactly one level: if events unlock at level 5, the introduction starts at level 4.
    // It also needs a first visit and at least one notification.
    if (PlayerData.level != TutorialScriptableObject::UnlockAtLevel("Events") - 1 ||
        TutorialData.isEventsFirstVisited || EventsData.EventsNotificationsDictionary.empty())
        return;
    Ports::tutorial->Start(TutorialMainStep::EventsFirstVisit);
}

void EventsPopupController::GetEvents() {
    WebCom::instance->Request(this, "events/get/count", {}, &EventsPopupController::OnGetEventsDone,
                              {.onFail = {this, &EventsPopupController::OnGetEventsFailed}});
}

void EventsPopupController::OnGetEventsFailed(const WebComError& error) {
    // The list comes only with an answer.
    if (!eventsRetries.OnNothing()) return WebCom::instance->RequestFailedGenericHandler(error);
    eventsRetry = StartRoutine(GetEventsAgain());
}

Routine EventsPopupController::GetEventsAgain() {
    co_await Seconds(AnswerRetries::kPauseSeconds);
    // An answer opens the panel again, so a panel that she has closed meanwhile asks no more.
    if (isPanelOpened && !isHidingInProgress) GetEvents();
}

void EventsPopupController::OnGetEventsDone(const Json& answer) {
    // An answer that is no object goes the way of a failed request, so it is tried again too.
    if (!answer.IsObject())
        return OnGetEventsFailed({.isHttpError = true, .error = "Unreadable response - events/get/count"});
    eventsRetries.OnAnswer();
    // A refreshed answer replaces the rows, and leaves the player on the tab that she had chosen.
    const int previousTab = isBoutiqueSelected ? kBoutiqueTab : isEventsSelected ? kLimitedTab : -1;
    PanelController::Open();
    // Must be hidden before ChooseTab, whose handlers return at once while the circle is active.
    loadingCircle->SetActive(false);
    txtEmpty->SetActive(false);
    // Has to come before the parsing, which only appends records and adds to the count.
    ClearLimitedRows();
    goPanelLimited->SetActive(false);
    goPanelBoutique->SetActive(false);
    // Both are reset so that the handler of the earlier tab does its full work again and does not
    // return as already selected. `previousTab` was read from them first.
    isEventsSelected = isBoutiqueSelected = false;

    // The order of these calls is the order of the rows in the list.
    ParseLadyParties(answer);
    ParseEvents(answer);
    ParseLimitedDecks(answer);
    ParseCollections(answer);
    ParseLimited(answer);
    ParseSpecialOffers(answer);
    // The boutique's panel was hidden above, so its old cards are destroyed without a fade.
    if (answer.Has("outletRandomCollections"))
        boutique->ParseRandomCollections(answer, "outletRandomCollections", false);
    // A guide points at the rows as soon as the list has come.
    if (Ports::tutorial->IsActive()) MakeRows(rowsToMake.size());

    // Comes after all the parsing, because the tab handlers read the count of events and the
    // boutique's flags.
    ChooseTab(previousTab);
    Layout::Rebuild(*node);
    // If a guide has had all rows made already, this ends at once and only the fading remains.
    rowsMaking = StartRoutine(MakeRowsAhead());
    rowsAnimation = StartRoutine(ContentItemsAnimations());
}

void EventsPopupController::ClearLimitedRows() {
    // The routines are stopped before the records and rows that they work on are taken away.
    rowsMaking.Stop();
    rowsAnimation.Stop();
    for (const Ref<Node>& row : std::exchange(contentItems, {})) {
        if (row) row->Destroy();
    }
    rowsToMake.clear();
    rowsMade = 0;
    eventsCount = 0;
}

// The tab that was open wins, then a return from the mall, then a request to open the boutique.
// The two flags are cleared as they are read, so each steers one opening only.
void EventsPopupController::ChooseTab(int previousTab) {
    if (previousTab == kLimitedTab) return OnLimitedTabClick();
    if (previousTab == kBoutiqueTab) return OnBoutiqueTabClick();
    if (std::exchange(MallEntry::isMall, false)) {
        const int type = MallEntry::collectionType;
        if (type == MallEntry::kLockedOutlet || type == MallEntry::kOpenOutlet) return OnBoutiqueTabClick();
        return SelectLimitedTabIfUnlocked();
    }
    if (std::exchange(EventsData.OpenBoutique, false)) return OnBoutiqueTabClick();
    SelectLimitedTabIfUnlocked();
}

// Tabs

void EventsPopupController::SelectLimitedTabIfUnlocked() {
    // If events unlock at level 5, level 3 is sent to the boutique, while level 4, where the
    // introduction runs, already gets the list.
    if (PlayerData.level < TutorialScriptableObject::UnlockAtLevel("Events") - 1) return OnBoutiqueTabClick();
    OnLimitedTabClick();
}

void EventsPopupController::OnLimitedTabClick() {
    // A tap on the tab that is already open does nothing.
    if (loadingCircle->IsActive() || isEventsSelected) return;
    SelectTab(kLimitedTab);
    isEventsSelected = true;
    isBoutiqueSelected = false;
    txtEmpty->SetActive(false);
    goPanelLimited->SetActive(true);
    goPanelBoutique->SetActive(false);
    if (eventsCount >= 1) return;
    txtEmpty->SetActive(true);
    Translation::SetText(txtEmpty, Translate("hud_eventspopup_events_list_empty"));
}

void EventsPopupController::OnBoutiqueTabClick() {
    if (loadingCircle->IsActive() || isBoutiqueSelected) return;
    SelectTab(kBoutiqueTab);
    isBoutiqueSelected = true;
    isEventsSelected = false;
    txtEmpty->SetActive(false);
    goPanelLimited->SetActive(false);
    goPanelBoutique->SetActive(true);
    boutique->UpdateFreeDraw();
    boutique->UpdateWithNoAvailableCollections();
}

void EventsPopupController::SelectTab(int tabIndex) {
    // The range check covers the time before a tab has been chosen. After a refresh the old tab
    // can also be the new one, which is then switched off and on again.
    if (currentTabIndex >= 0 && currentTabIndex < std::ssize(tabs)) tabs[currentTabIndex]->SelectTab(false, kTabFade);
    currentTabIndex = tabIndex;
    tabs.at(tabIndex)->SelectTab(true, kTabFade);
    tabSelection->MoveTabSelection(tabs[tabIndex]->node);
}

// If the answer gave 600 s and the tap comes 45 s after parsing, the scene gets 555.
void EventsPopupController::OnClickEvent(Ref<EventsPopupEventView> view) {
    const EventsPopupEventData& event = view->data;
    // This type has a panel of its own and no scene to open.
    if (event.type == "christmascalendar") return GUIManager::instance->OpenChristmasCalendarEventPanel();
    // The scene gets the answer's seconds, less those that have passed since.
    const int elapsed = static_cast<int>(SecondsSinceStart() - timeOfParsingEvents);
    // A kind of event that the server has and this client does not know stays listed but opens nothing; the report,
    // in the words the server's reports are searched by, tells that an older client met it.
    if (!EventScene::Open(event.id, event.type, event.timeLeft - elapsed)) {
        AnalyticsManager::LogError("Event not implemented: " + event.type);
    }
}

void EventsPopupController::OnClickLimitedDeck(const std::string& id) {
    // Left in a static member, since the scene change itself carries no deck id.
    LuckyCards::AutoOpenDeckId = id;
    GUIManager::instance->TransitionToNextScene("LuckyCards", true);
}

void EventsPopupController::OnClickLimitedItem(const EventsPopupLimitedData& limitedData) {
    if (limitedData.limitedItemType != EventLimitedItemType::Pet) return;
    // A pet that she does not own leads to the shop. For one that she owns, the store type and the
    // pet's id must be set before the scene changes.
    if (!limitedData.isOwned) return GUIManager::instance->TransitionToNextScene("PetShop", true);
    StaticData.storeType = StoreType::Pet;
    StaticData.selectedPetId = limitedData.id;
    GUIManager::instance->TransitionToNextScene("MallStore", true);
}

void EventsPopupController::OnClickSpecialOffer(const std::string& id) {
    GUIManager::instance->OpenSpecialOfferPopup(id);
}

// Collections

void EventsPopupController::OnClickCollection(Ref<EventsPopupCollectionView> view) {
    // Remembered because OnUnlockCollection is called without an argument. Both the rows of the
    // list and the boutique's cards come through here.
    selectedView = view;
    const EventsPopupCollectionData& data = view->data;
    // Done before any branch, so the mall has the collection whether the store opens now or an
    // unlock popup comes first.
    data.HandToMall();
    // With no early unlock pending, a missing trophy is the one thing that still keeps her out of
    // the store.
    if (data.isEarlyUnlockDateEmpty) {
        if (data.NeedsTrophy()) return GUIManager::instance->ShowErrorPopup(Translate("street_shop_lock_needtrophy"));
        return GUIManager::instance->TransitionToNextScene("MallStore", true);
    }
    auto* popup = Templates::Create<EarlyUnlockPopup>(EarlyUnlockPopup::kTemplate,
                                                      GUIManager::instance->goScreenSafeAreaContainer);
    earlyUnlockPopup = popup;
    popup->onUnlockRequestDone = {this, &EventsPopupController::OnUnlockCollection};
    // Hiding alone would leave the popup's node in the tree, so it is destroyed here, unless it is
    // already gone.
    popup->popupController->onHide.Connect(this, [this] {
        if (earlyUnlockPopup) earlyUnlockPopup->node->Destroy();
    });
    popup->popupController->Show();
    Translation::SetText(popup->txtUnlockTimer, Translate("mallstreet_unlocked_for_free") + " <color=#ff0084>" +
                                                    EarlyUnlockWait(data.earlyUnlockAfter) + "</color>");
}

void EventsPopupController::OnUnlockCollection() {
    // The card may be gone by now, as a refreshed list destroys its rows while the popup is open.
    if (!selectedView) return;
    // Changes the card's own record, so that the next tap passes the popup and goes on to the
    // trophy check and the store.
    selectedView->data.isEarlyUnlockDateEmpty = true;
    selectedView->PopulateData(selectedView->data, {boutique, &EventsBoutique::OnClickTooltip});
    // Forgotten after use, so a second call does nothing until another card is tapped.
    selectedView = {};
}

} // namespace velmora
