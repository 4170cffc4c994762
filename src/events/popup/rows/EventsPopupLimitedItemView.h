#pragma once

#include "events/popup/EventsPopupData.h"
#include "events/popup/rows/EventsPopupTimedRow.h"

namespace velmora {

/// A pet sold for a limited time, in the events panel.
class EventsPopupLimitedItemView : public EventsPopupTimedRow {
public:
    void Populate(const EventsPopupLimitedData& limitedData);

    EventsPopupLimitedData data;
    Signal<EventsPopupLimitedData> onClick;

private:
    void OnCreate() override;
};

} // namespace velmora
