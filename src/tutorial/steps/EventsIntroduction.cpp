// The events' introduction, once they open at her level: she opens the events from the footer and picks one.
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "engine/text/RichText.h"
#include "engine/ui/controls/Button.h"
#include "events/popup/EventsPopupController.h"
#include "events/popup/rows/EventsPopupEventView.h"
#include "shell/GUIManager.h"
#include "shell/hud/FooterBar.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialScripts.h"

namespace velmora {
namespace {

const bool added = TutorialScripts::Add(TutorialMainStep::EventsFirstVisit,
                                        {"Events_FirstVisit_200095", [](Tutorial& t) { return t.IntroToEvents(); }});

FooterBar& Footer() {
    return *GUIManager::instance->Footer;
}

// The way into the first event, its row's chevron: the hand at a corner of its picture lay over the tabs above the
// row or over the row below it, which lead elsewhere.
const Node* FirstEventWayIn(const EventsPopupController& events) {
    for (const Ref<Node>& item : events.contentItems) {
        if (!item || !item->Get<EventsPopupEventView>()) continue;
        if (const Node* chevron = item->Find("chevron")) return chevron;
        if (const Node* picture = item->Find("picture")) return picture;
    }
    return nullptr;
}

} // namespace

Routine Tutorial::IntroToEvents() {
    Footer().FooterBtnEvents->SetInteractable(false);
    Ref<EventsPopupController> events = FindAnywhere<EventsPopupController>();
    if (!events) {
        BlockAroundTarget(Footer().rectEventsButton);
        co_await Seconds(0.3);
        ShowBigTooltip(Translate("tutotorial_events_gotoevents", EscapeMarkup(PlayerData.lady_name)), {0, 300});
        ShowHand(Footer().rectEventsButton, HandType::LeftHand);
        Footer().FooterBtnEvents->SetInteractable(true);
        co_await Until([&events] { return (events = FindAnywhere<EventsPopupController>()) != nullptr; });
    }

    Footer().FooterBtnEvents->SetInteractable(false);
    BlockAroundTarget(events->goPanelLimited);
    HideTooltips();
    HideHand();
    co_await Until([events] { return !events || (!events->loadingCircle->IsActiveInTree() && events->HasAllRows()); });
    if (!events) co_return DestroyTutorial();

    // An event tapped before the OK counts as well.
    auto isEventOpened = std::make_shared<bool>(false);
    for (const Ref<Node>& item : events->contentItems) {
        if (!item) continue;
        Button* button = item->Get<Button>();
        if (!item->Get<EventsPopupEventView>()) {
            if (button) button->SetInteractable(false);
            continue;
        }
        Shine(item);
        if (button) button->onClick.Connect(this, [isEventOpened] { *isEventOpened = true; });
    }
    bool isOkPressed = false;
    // The list fills the panel: the bubble lies low over it, where the script puts it, and leaves the tabs and the
    // first events in sight.
    LetTooltipsOverHole();
    if (const Node* tab = events->node->Find("tabs")) KeepTooltipsClearOf(tab->Parent());
    for (size_t row = 0; row < events->contentItems.size() && row < 2; ++row)
        KeepTooltipsClearOf(events->contentItems[row].Get());
    ShowBigTooltip(Translate("tutorial_events_finish"), {0, 350}, true, Translate("Global_Ok"),
                   {this, [&isOkPressed] { isOkPressed = true; }});
    co_await Until([&isOkPressed] { return isOkPressed; });
    HideTooltips();
    // Only an event opens from here on: the hand shows her where, so the dimmed panel never waits without a word. One
    // that she opened before the OK may have taken the panel away already.
    const Node* first = events && !*isEventOpened ? FirstEventWayIn(*events) : nullptr;
    if (first) ShowHand(first, HandType::LeftHand);
    co_await Until([isEventOpened, events] { return *isEventOpened || !events; });

    MarkStepAsCompleted();
    TutorialData.isEventsFirstVisited = true;
    Footer().FooterNewEvents->SetActive(false);
    Footer().FooterBtnEvents->SetInteractable(true);
    DestroyTutorial();
}

} // namespace velmora
