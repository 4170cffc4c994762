#pragma once

#include "events/popup/EventsPopupData.h"
#include "events/popup/rows/EventsPopupTimedRow.h"

namespace velmora {

/// A special offer, in the events panel.
class EventsPopupSpecialOfferView : public EventsPopupTimedRow {
public:
    void PopulateData(const EventsPopupSpecialOfferData& offer);

    EventsPopupSpecialOfferData data;
    Signal<std::string> onClick;

private:
    void OnCreate() override;
};

} // namespace velmora
