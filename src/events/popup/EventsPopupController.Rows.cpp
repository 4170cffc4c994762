/*
 * Turns the sections of the events answer into rows, in two stages. The Parse methods append
 * records to `rowsToMake`, so the order in which they are called is the order of the list, and
 * MakeRow later builds the view that fits each record. `rowsMade` marks how far that has come and
 * is shared by MakeRowsAhead, which builds a few rows per frame, and ContentItemsAnimations, which
 * makes the rest and fades them all in. `eventsCount` is kept apart from the rows, since an entry
 * can count without getting one.
 */
#include "events/popup/EventsPopupController.h"

#include "core/ports/PartyCard.h"
#include "core/ports/TutorialPort.h"
#include "core/state/EventsData.h"
#include "core/state/MallEntry.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerTime.h"
#include "core/views/ViewUtilities.h"
#include "engine/templates/Templates.h"
#include "engine/ui/graphics/Group.h"
#include "engine/ui/layout/Layout.h"
#include "events/popup/rows/EventsPopupEventView.h"
#include "events/popup/rows/EventsPopupLimitedDeckView.h"
#include "events/popup/rows/EventsPopupLimitedItemView.h"
#include "events/popup/rows/EventsPopupSpecialOfferView.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

// The wait leaves time for MakeRowsAhead: 24 rows at three per frame take 8 of the 12 frames that
// 0.2 s has at 60 frames a second.
constexpr float kRowsDelay = 0.2f;
/// A list of two dozen rows is made in the first two thirds of the wait.
constexpr size_t kRowsPerFrame = 3;

// Joins one lambda per record type into a single callable for std::visit. A record type that none
// of them accepts fails to compile, so a new kind of row cannot be forgotten in MakeRow.
template <class... Makers>
struct Overloaded : Makers... {
    using Makers::operator()...;
};

} // namespace

// `contentItems` sets the order of the fading and is what ClearLimitedRows destroys, so every row
// has to be entered here.
void EventsPopupController::AddRow(Node* row) {
    row->SetActive(true);
    contentItems.emplace_back(row);
}

// The sections of the answer

/// The running parties that she is part of come first, each a card of the party center's.
void EventsPopupController::ParseLadyParties(const Json& data) {
    const Json& parties = data["lady_parties"];
    // A section that is absent or of another shape is skipped and adds nothing to the count; the
    // other sections are still read.
    if (!parties.IsList()) return;
    eventsCount += static_cast<int>(parties.Size());
    for (const Json& party : parties.Items()) {
        rowsToMake.emplace_back(std::make_shared<PartyData>(PartyData::ParseLadyPartyData(party)));
    }
}

void EventsPopupController::ParseEvents(const Json& data) {
    const Json& events = data["events"];
    if (!events.IsObject()) return;
    eventsCount += static_cast<int>(events.Size());
    EventsState::ReadEventTypes(events);
    for (const auto& [key, event] : events.Members()) rowsToMake.emplace_back(EventsPopupEventData::Parse(event));
    // The records hold the seconds left as of now, and OnClickEvent takes off what has passed
    // since this moment.
    timeOfParsingEvents = SecondsSinceStart();
}

void EventsPopupController::ParseLimitedDecks(const Json& data) {
    const Json& decks = data["limited_decks"];
    if (!decks.IsList()) return;
    eventsCount += static_cast<int>(decks.Size());
    for (const Json& deck : decks.Items()) {
        rowsToMake.emplace_back(EventsPopupLimitedDeckData::ParseLimitedDeckData(deck));
    }
}

void EventsPopupController::ParseCollections(const Json& data) {
    const Json& collections = data["collections"];
    if (!collections.IsObject()) return;
    // Those of the boyfriend's store count, also for a player who has none to dress.
    eventsCount += static_cast<int>(collections.Size());
    for (const auto& [key, collection] : collections.Members()) {
        auto record = EventsPopupCollectionData::Parse(collection, MallEntry::kRegularCollection);
        // Already counted above, so `eventsCount` can be higher than the number of rows.
        if (record.type == static_cast<int>(StoreType::Boy) && !PlayerData.isEngaged) continue;
        rowsToMake.emplace_back(std::move(record));
    }
}

void EventsPopupController::ParseLimited(const Json& data) {
    const Json& pets = data["limited"]["pets"];
    if (!data["limited"].IsObject() || !pets.IsObject()) return;
    for (const auto& [key, pet] : pets.Members()) rowsToMake.emplace_back(EventsPopupLimitedData::Parse(pet));
}

void EventsPopupController::ParseSpecialOffers(const Json& data) {
    const Json& offers = data["special_offers"];
    if (!offers.IsList()) return;
    eventsCount += static_cast<int>(offers.Size());
    for (const Json& offer : offers.Items()) rowsToMake.emplace_back(EventsPopupSpecialOfferData::Parse(offer));
}

// Making the rows

Routine EventsPopupController::MakeRowsAhead() {
    // Also ends when the other routine has made the last rows, as both go by `rowsMade`.
    while (!HasAllRows()) {
        // Waiting first keeps this work out of the frame that has just handled the answer.
        co_await NextFrame();
        MakeRows(kRowsPerFrame);
    }
}

/// Each comes unseen, to fade in with the others once they have waited.
void EventsPopupController::MakeRows(size_t count) {
    // Without this, a call with nothing left to make would rebuild the layout again.
    if (HasAllRows()) return;
    // The end is capped at the size, so passing rowsToMake.size() means all that are left: with 26
    // records and 24 made, any count from 2 up makes the last two.
    for (const size_t end = std::min(rowsToMake.size(), rowsMade + count); rowsMade < end; ++rowsMade) {
        // A record whose view could not be made is passed over, not tried again, because
        // `rowsMade` moves on either way.
        if (Node* row = MakeRow(rowsToMake[rowsMade])) row->GetOrAdd<Group>()->SetAlpha(0);
    }
    // Laid out once, after the last row, so that ContentItemsAnimations can read the final
    // heights.
    if (HasAllRows()) Layout::Rebuild(*node);
}

// Serves the views that have an `onClick` of their own and are filled from the record alone.
// Collection cards are made separately, since their tap comes from an inner button and filling
// them also takes a tooltip handler.
template <typename View, typename Record>
Node* EventsPopupController::AddTappableRow(const Ref<View>& pattern, void (View::*fill)(const Record&),
                                            const Record& record, auto onTap) {
    View* row = Utilities::AddChild(limitedContainer, pattern);
    if (!row) return nullptr;
    AddRow(row->node);
    (row->*fill)(record);
    row->onClick.Connect(this, onTap);
    return row->node;
}

Node* EventsPopupController::MakeRow(const EventsPopupLimitedRow& record) {
    return std::visit(
        Overloaded{
            [this](const PartyRef& party) -> Node* {
                Node* card = Templates::Create(PartyCard::kTemplate, limitedContainer);
                if (!card) return nullptr;
                AddRow(card);
                // The template may hold more than one PartyCard, and each of them shows the same
                // party.
                for (PartyCard* view : card->GetAllInChildren<PartyCard>()) view->ShowParty(party);
                return card;
            },
            [this](const EventsPopupEventData& event) {
                return AddTappableRow(eventViewTemplate, &EventsPopupEventView::PopulateData, event,
                                      &EventsPopupController::OnClickEvent);
            },
            [this](const EventsPopupLimitedDeckData& deck) {
                return AddTappableRow(deckViewTemplate, &EventsPopupLimitedDeckView::PopulateData, deck,
                                      &EventsPopupController::OnClickLimitedDeck);
            },
            [this](const EventsPopupCollectionData& collection) -> Node* {
                EventsPopupCollectionView* card = Utilities::AddChild(limitedContainer, collectionViewTemplate);
                if (!card) return nullptr;
                AddRow(card->node);
                card->PopulateData(collection, {boutique, &EventsBoutique::OnClickTooltip});
                // The button's signal does not say which card was tapped, so the lambda adds it.
                card->button->onClick.Connect(this, [this, view = Ref(card)] { OnClickCollection(view); });
                return card->node;
            },
            [this](const EventsPopupLimitedData& pet) {
                return AddTappableRow(limitedItemTemplate, &EventsPopupLimitedItemView::Populate, pet,
                                      &EventsPopupController::OnClickLimitedItem);
            },
            [this](const EventsPopupSpecialOfferData& offer) {
                return AddTappableRow(specialOfferTemplate, &EventsPopupSpecialOfferView::PopulateData, offer,
                                      &EventsPopupController::OnClickSpecialOffer);
            },
        },
        record);
}

// Rows

Routine EventsPopupController::ContentItemsAnimations() {
    GUIManager::instance->SetPerformance(Performance::High, 1);
    co_await Seconds(kRowsDelay);
    // Makes at once whatever has not been made during the wait, so that no row is missing from the
    // copy below.
    MakeRows(rowsToMake.size());
    // A copy, because the loop gives up control between rows and `contentItems` could change under
    // it. A row destroyed meanwhile is skipped.
    const std::vector<Ref<Node>> rows = contentItems;
    for (const Ref<Node>& row : rows) {
        if (!row) continue;
        const float height = row->Height();
        transitions.FadeCanvasGroupIn(row->GetOrAdd<Group>(), contentItemsAnimationDuration);
        if (Node* card = row->Find("card")) {
            // The card inside the row moves, not the row, so the layout of the list stays still
            // while it slides in from one row height away.
            transitions.MoveTransformLocal(card, {0, height}, {}, contentItemsAnimationDuration);
        }
        // Each row starts when the one before is halfway through: with five rows, the last starts
        // two full durations after the first.
        co_await Seconds(contentItemsAnimationDuration / 2);
    }
}

} // namespace velmora
