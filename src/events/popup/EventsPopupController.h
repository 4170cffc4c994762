#pragma once

#include <string>
#include <variant>
#include <vector>

#include "base/Json.h"
#include "core/net/AnswerRetries.h"
#include "core/state/records/PartyData.h"
#include "engine/ui/Label.h"
#include "events/popup/EventsBoutique.h"
#include "events/popup/EventsPopupData.h"
#include "ui_kit/animators/Transitions.h"
#include "ui_kit/panels/PanelController.h"
#include "ui_kit/tabs/CutoutTab.h"
#include "ui_kit/tabs/CutoutTabSelection.h"

namespace velmora {

struct WebComError;

class EventsPopupEventView;
class EventsPopupLimitedDeckView;
class EventsPopupLimitedItemView;
class EventsPopupSpecialOfferView;

/// A row of the limited tab, as the answer gives it, before it is made.
using EventsPopupLimitedRow =
    std::variant<PartyRef, EventsPopupEventData, EventsPopupLimitedDeckData, EventsPopupCollectionData,
                 EventsPopupLimitedData, EventsPopupSpecialOfferData>;

/// "Prefabs/Panels/Events": what runs for a limited time, and the boutique of random collections.
class EventsPopupController : public PanelController {
public:
    static constexpr int kLimitedTab = 0;
    static constexpr int kBoutiqueTab = 1;

    /// The open panel, if there is one: the tutorial finds it so.
    static EventsPopupController* Instance();

    /// The badge poll's non-empty "events_notifications": the free tries of the events, in `EventsData`.
    static void PopulateEventsNotification(const Json& eventsNotification);
    /// What an event game reports after its answers: false once its free try is used up. Unknown ids change nothing.
    static void UpdateEventNotification(const std::string& eventId, bool hasFreeTry);

    void Open() override;
    void GetEvents();
    void OnLimitedTabClick();
    /// Also the boutique tutorial's step.
    void OnBoutiqueTabClick();
    void SelectTab(int tabIndex);

    bool isEventsSelected = false;
    bool isBoutiqueSelected = false;
    int currentTabIndex = -1;
    /// The rows that count for the empty list's text, shown or not.
    int eventsCount = 0;
    /// When "events" was read, in seconds since start.
    double timeOfParsingEvents = 0;
    /// The limited tab's rows, in the order of their making. They are made over the frames in which they wait unseen
    /// before they fade in, a few at a time, rather than all in the answer's frame.
    std::vector<Ref<Node>> contentItems;
    /// Every row of the answer is made and laid out. Before the answer there is none to make.
    bool HasAllRows() const { return rowsMade == rowsToMake.size(); }
    PROPERTY(float, contentItemsAnimationDuration, 0.15f);

    // What the tutorial reads.
    /// Shown from the opening until the events list has come.
    PIECE(Node, loadingCircle);
    PIECE(Node, goPanelLimited);
    PIECE(Node, goPanelBoutique);
    PIECE(EventsBoutique, boutique);
    std::vector<Ref<Node>>& boutiqueViews() { return boutique->boutiqueViews; }
    const std::vector<Ref<CutoutTab>>& Tabs() const { return tabs; }
    /// The tutorial turns these off while it shows the boutique.
    Button& goButtonUnlockAll() { return *boutique->goButtonUnlockAll; }
    Button& goButtonDrawNew() { return *boutique->goButtonDrawNew; }

private:
    void OnCreate() override;
    void OnDetach() override;

    void OnGetEventsDone(const Json& answer);
    void OnGetEventsFailed(const WebComError& error);
    Routine GetEventsAgain();
    void ClearLimitedRows();
    void ParseLadyParties(const Json& data);
    void ParseEvents(const Json& data);
    void ParseLimitedDecks(const Json& data);
    void ParseCollections(const Json& data);
    void ParseLimited(const Json& data);
    void ParseSpecialOffers(const Json& data);
    Routine MakeRowsAhead();
    void MakeRows(size_t count);
    Node* MakeRow(const EventsPopupLimitedRow& row);
    void ChooseTab(int previousTab);
    void SelectLimitedTabIfUnlocked();
    void StartEventsIntroduction();
    void AddRow(Node* row);
    /// A row made from its pattern and filled with its record, whose taps go to `onTap`; none without its pattern.
    template <typename View, typename Record>
    Node* AddTappableRow(const Ref<View>& pattern, void (View::*fill)(const Record&), const Record& record, auto onTap);

    void OnClickEvent(Ref<EventsPopupEventView> view);
    void OnClickLimitedDeck(const std::string& id);
    void OnClickLimitedItem(const EventsPopupLimitedData& limitedData);
    void OnClickSpecialOffer(const std::string& id);
    void OnClickCollection(Ref<EventsPopupCollectionView> view);
    void OnUnlockCollection();

    Routine ContentItemsAnimations();

    PIECES(CutoutTab, tabs);
    PIECE(CutoutTabSelection, tabSelection);
    PIECE(Node, limitedContainer);
    PIECE(Label, txtEmpty);
    PIECE(EventsPopupEventView, eventViewTemplate);
    PIECE(EventsPopupLimitedDeckView, deckViewTemplate);
    PIECE(EventsPopupLimitedItemView, limitedItemTemplate);
    PIECE(EventsPopupSpecialOfferView, specialOfferTemplate);
    PIECE(EventsPopupCollectionView, collectionViewTemplate);

    Ref<EventsPopupCollectionView> selectedView;
    Ref<Component> earlyUnlockPopup;
    Transitions transitions;
    std::vector<EventsPopupLimitedRow> rowsToMake;
    size_t rowsMade = 0;
    RoutineHandle rowsMaking;
    RoutineHandle rowsAnimation;
    RoutineHandle eventsRetry;
    AnswerRetries eventsRetries;
};

} // namespace velmora
