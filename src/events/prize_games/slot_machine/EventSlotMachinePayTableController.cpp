/*
 * Fetches the pay table anew on each opening and fills the popup's rows from the answer. Until it
 * comes, the rows are hidden and a loading circle is shown, so that the last table isn't taken for
 * the new one.
 */
#include "events/prize_games/slot_machine/EventSlotMachinePayTableController.h"

#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"

namespace velmora {

REGISTER_COMPONENT(EventSlotMachinePayTableController);

void EventSlotMachinePayTableController::ShowPayTable() {
    answers.Renew();
    loadingCircle->SetActive(true);
    containerSrollItems->SetActive(false);
    WebCom::instance->Request(answers, "event/slot/get/data/paytable", {},
                              [this](const Json& answer) { OnPayTable(answer); },
                              {.onEnd = {answers, [this] { loadingCircle->SetActive(false); }}});
    popupController->Show();
}

void EventSlotMachinePayTableController::OnPayTable(const Json& answer) {
    const PayTableData table = PayTableData::Parse(answer);
    containerSrollItems->SetActive(true);
    objTimer->SetActive(table.multiplierTimeLeft.has_value());
    // With 3600 seconds left at 14:00:00, the text ends in 15:00:00 of the same day.
    if (table.multiplierTimeLeft) {
        // The device's own time of day, as the end is shown to her.
        const int64_t end =
            Utilities::GetTimePassedSinceEpochUtcToLocalNow() + static_cast<int64_t>(*table.multiplierTimeLeft);
        txtTimerCountDown->SetText(Translate("eventslotmachine_active_until") + " " +
                                   FormatDateTime(Utilities::UnixToDateTime(end), "%F %T"));
    }
    btnActivateMultiplyer->node->SetActive(false);
    // The shorter side ends the loop: a view without a row keeps what it last showed, and a row
    // without a view is dropped.
    for (size_t row = 0; row < table.rows.size() && row < payTableViews.size(); ++row)
        payTableViews[row]->PopulateData(table.rows[row], heartIcon, coinIcon);
}

} // namespace velmora
