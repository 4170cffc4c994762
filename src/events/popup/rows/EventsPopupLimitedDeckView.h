#pragma once

#include "events/popup/EventsPopupData.h"
#include "events/popup/rows/EventsPopupTimedRow.h"

namespace velmora {

/// A lucky-cards deck for a limited time, in the events panel.
class EventsPopupLimitedDeckView : public EventsPopupTimedRow {
public:
    void PopulateData(const EventsPopupLimitedDeckData& deck);

    EventsPopupLimitedDeckData data;
    /// With the deck's id.
    Signal<std::string> onClick;

private:
    void OnCreate() override;

    PIECE(Node, goFreeTry);
};

} // namespace velmora
