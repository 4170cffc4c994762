/*
 * Lets the player choose a free date and hour for the party and save them. OnGetStepDataDone reads
 * the offer into planningDates, and one wheel then shows either the dates or the chosen date's
 * hours, with isDatePicker telling the shared handlers which. The two indexes say where the wheel
 * opens, while selectionType records how far she has really chosen: nothing, a date, or a date and
 * an hour. Saving needs the last of these and a free hour, and passes through a confirmation and a
 * price check. The answer loads the step's data again.
 */
#include "party/planning/steps/PartyPlanningStepChooseDate.h"

#include "base/Dates.h"
#include "base/Strings.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "core/views/ViewUtilities.h"
#include "party/center/PartyCenterController.h"
#include "shell/GUIManager.h"
#include "ui_kit/texts/MarkedName.h"

namespace velmora {
namespace {

// Takes a JSON boolean as it is and reads anything else as text; text that is no boolean counts as
// false, so such an hour is shown as booked.
bool ReadsTrue(const Json& value) {
    if (value.IsBool()) return value.AsBool();
    return ParseBool(value.Text()).value_or(false);
}

bool IsInside(int index, size_t size) {
    // The sign is tested before the cast, since -1 as a size_t would be a huge number.
    return index >= 0 && static_cast<size_t>(index) < size;
}

} // namespace

REGISTER_COMPONENT(PartyPlanningStepChooseDate);

// Dates and hours

bool PartyPlanningStepChooseDate::PlanningDate::IsDateValid() const {
    return std::ranges::any_of(validHours, &PlanningHour::isValid);
}

// Gives 0 also when no hour is free or the list is empty, so a caller can't take the result as
// proof of a free hour.
int PartyPlanningStepChooseDate::PlanningDate::FirstFreeHour() const {
    const auto free = std::ranges::find_if(validHours, &PlanningHour::isValid);
    return free == validHours.end() ? 0 : static_cast<int>(free - validHours.begin());
}

// Collects the dates and hours and finds where the wheels should open. With nothing saved, that is
// the first free hour of the first date that has one: if the first date is fully booked and the
// second has a booked hour before a free one, both indexes become 1.
PartyPlanningStepChooseDate::Offer PartyPlanningStepChooseDate::ReadOffer(const Json& validDate,
                                                                          const std::string& savedDate,
                                                                          const std::string& savedHour) {
    Offer offer{.dateIndex = -1, .hourIndex = -1};
    if (validDate.IsObject()) {
        for (const auto& [key, hours] : validDate.Members()) {
            const int i = static_cast<int>(offer.dates.size());
            // The reference lasts only until the next emplace_back, which may move the vector's
            // elements, so it is taken anew for each date.
            PlanningDate& date = offer.dates.emplace_back(PlanningDate{.date = key});
            if (savedDate == key) offer.dateIndex = i;
            if (!hours.IsObject()) continue;
            for (const auto& [hourKey, free] : hours.Members()) {
                const int j = static_cast<int>(date.validHours.size());
                date.validHours.push_back({.hour = hourKey, .isValid = ReadsTrue(free)});
                // Once both indexes are set, the remaining hours are still added to the list but
                // no longer change the position.
                if (offer.dateIndex != -1 && offer.hourIndex != -1) continue;
                if (!savedHour.empty() && savedHour == hourKey) {
                    offer.hourIndex = j;
                } else if (savedDate.empty() && date.validHours.back().isValid) {
                    offer.dateIndex = i;
                    offer.hourIndex = j;
                }
            }
        }
    }
    // An index still at -1 found no match and falls back to the first entry. With an empty list 0
    // is out of range too, which ChosenDate and ChosenHour test.
    offer.dateIndex = std::max(offer.dateIndex, 0);
    offer.hourIndex = std::max(offer.hourIndex, 0);
    return offer;
}

// The pointer leads into planningDates, so it must not be kept once a new answer may have replaced
// that list.
const PartyPlanningStepChooseDate::PlanningDate* PartyPlanningStepChooseDate::ChosenDate() const {
    return IsInside(selectedDateIndex, planningDates.size()) ? &planningDates[selectedDateIndex] : nullptr;
}

const PartyPlanningStepChooseDate::PlanningHour* PartyPlanningStepChooseDate::ChosenHour() const {
    const PlanningDate* date = ChosenDate();
    return date && IsInside(selectedHourIndex, date->validHours.size()) ? &date->validHours[selectedHourIndex]
                                                                        : nullptr;
}

// The step's data

void PartyPlanningStepChooseDate::OnCreate() {
    btnChangeDate->onClick.Connect(this, &PartyPlanningStepChooseDate::OpenDatePicker);
    btnChangeHour->onClick.Connect(this, &PartyPlanningStepChooseDate::OpenHourPicker);
    btnSave->onClick.Connect(this, &PartyPlanningStepChooseDate::OnPressSaveDate);
    dateTimeWheel->onTap.Connect(this, &PartyPlanningStepChooseDate::OnSelectDateTime);
    dateTimeWheel->onSnapEnd.Connect(this, &PartyPlanningStepChooseDate::OnSnapEndDateTime);
    dropdownMenu->onCloseDropdown.Connect(this, &PartyPlanningStepChooseDate::CloseDropdown);
}

void PartyPlanningStepChooseDate::OnStarted() {
    PartyPlanningStepPanel::OnStarted();
    // Both placeholders have to be ready before the data is requested, because OnGetStepDataDone
    // writes them into the labels.
    txtSelectHourPlaceholder = Translate("planning_date_select_hour");
    txtSelectDatePlaceholder = Translate("planning_date_select_date");
    GetStepData();
}

void PartyPlanningStepChooseDate::OnGetStepDataDone(const Json& answer) {
    isStepCompleted = ReadCompleted(answer);
    const Json& data = answer["data"];
    // When the answer doesn't say, the date can be changed until the step is completed.
    const bool canChange = data.TryGetBool("canChangeDate", !isStepCompleted);
    goChangeDateRow->SetActive(canChange);
    goChangeHourRow->SetActive(canChange);
    btnSave->node->SetActive(canChange);
    ShowStartTime(data);
    if (!canChange) return;

    // An object or a list in place of the price counts as 0, as does unreadable text, and the
    // price block shows only above 0.
    setPrice = data["price"].IsObject() || data["price"].IsList() ? 0 : ParseInt(data["price"].Text()).value_or(0);
    goPriceContainer->SetActive(setPrice > 0);
    txtPriceAmount->SetText(std::to_string(setPrice));

    std::string savedDate;
    std::string savedHour;
    if (data["date"].IsString()) {
        const std::string saved = data["date"].Text();
        const auto pieces = Words(saved);
        // The first word is the date and the second the hour. With fewer than two words both stay
        // empty, and ReadOffer looks for the first free hour instead.
        if (pieces.size() >= 2) {
            savedDate = std::string(pieces[0]);
            savedHour = std::string(pieces[1]);
        }
    }
    Offer offer = ReadOffer(data["validDate"], savedDate, savedHour);
    // An answer without dates keeps those of the last one that had any.
    if (!offer.dates.empty()) planningDates = std::move(offer.dates);
    selectedDateIndex = offer.dateIndex;
    selectedHourIndex = offer.hourIndex;

    txtSelectedDate->SetText(txtSelectDatePlaceholder);
    txtSelectedHour->SetText(txtSelectHourPlaceholder);
    UpdateSaveButtonGrayscale();
}

void PartyPlanningStepChooseDate::ShowStartTime(const Json& data) {
    // The label's parent is switched, so the whole row disappears when the answer has no "date".
    Node* row = txtStartTime->node->Parent();
    row->SetActive(data.Has("date"));
    if (!data.Has("date")) return;
    const std::string date = data["date"].Text();
    Translation::SetText(txtStartTime,
                         Translate("planning_date_start_time", Coloured("#ff0084", Utilities::ShownDate(date))));
    WriteIntoPartyRecords(date);
}

void PartyPlanningStepChooseDate::WriteIntoPartyRecords(const std::string& date) const {
    auto* center = PartyCenterController::instance.Get();
    if (!center) return;
    // The form with minutes is tried first, then the other one; a text that fits neither leaves
    // the records alone.
    auto moment = ParseExactDateTime(date, PartyData::kDateAndMinutes);
    if (!moment) moment = ParseExactDateTime(date, PartyData::kDateAndTime);
    if (!moment) return;
    // The records keep the id as text, so the player's number is converted before it is compared.
    const std::string ladyId = std::to_string(PlayerData.lady_id);
    for (auto* list : {&center->ladyParties, &center->allParties}) {
        // Only the first party with her id in each list gets the new date.
        const auto hers = std::ranges::find_if(*list, [&](const PartyRef& party) { return party->ladyId == ladyId; });
        if (hers != list->end()) (*hers)->fromDate = *moment;
    }
}

// The wheel

void PartyPlanningStepChooseDate::FillWheel(bool dates) {
    dateTimeWheel->Clear();
    if (dates) {
        for (int i = 0; i < std::ssize(planningDates); ++i) {
            // An entry goes in under its position in the list, the same number that Select,
            // Highlight and OnSelectDateTime use, so the wheel and the list must keep the same
            // order.
            dateTimeWheel->Add(i, Utilities::ShownDate(planningDates[i].date), planningDates[i].date);
            dateTimeWheel->ElementAt(i)->SetUnavailable(!planningDates[i].IsDateValid());
        }
        return;
    }
    // A date without hours, or none at all, opens an empty wheel.
    if (const PlanningDate* date = ChosenDate()) {
        for (int j = 0; j < std::ssize(date->validHours); ++j) {
            dateTimeWheel->Add(j, date->validHours[j].hour, date->validHours[j].hour);
            dateTimeWheel->ElementAt(j)->SetUnavailable(!date->validHours[j].isValid);
        }
    }
}

void PartyPlanningStepChooseDate::Highlight(int index, bool isOn) const {
    if (DatePickerElement* element = dateTimeWheel->ElementAt(index)) element->SetHeighlight(isOn);
}

void PartyPlanningStepChooseDate::OpenDatePicker() {
    // The wheel is filled before Select, which needs the entries of the new list rather than those
    // of the last picker.
    FillWheel(true);
    dropdownMenu->Open(transDatePickerShowPosition);
    isDatePicker = true;
    dateTimeWheel->Select(selectedDateIndex);
    if (selectionType == SelectionType::None)
        UpdateDateTextPlaceholder();
    else
        UpdateDateText();
}

void PartyPlanningStepChooseDate::OpenHourPicker() {
    FillWheel(false);
    dropdownMenu->Open(transTimePickerShowPosition);
    isDatePicker = false;
    dateTimeWheel->Select(selectedHourIndex);
    // This comparison, like the others on selectionType, counts on None, Date and DateAndHour
    // rising in that order.
    if (selectionType < SelectionType::DateAndHour)
        UpdateHourTextPlaceholder();
    else
        UpdateHourText();
}

void PartyPlanningStepChooseDate::OnSnapEndDateTime() {
    // Only the first rest after opening is handled; later ones return here while the flag stays
    // set.
    if (isDropdownOpened) return;
    isDropdownOpened = true;
    // The wheel opened on the chosen date and hour, so that is where it comes to rest. The choice stays as it is
    // rather than read back from the wheel: a drag before the rest would otherwise choose a date by scrolling, and keep
    // an hour of the date before, where only a tap chooses.
    if (isDatePicker) {
        if (selectionType == SelectionType::None) return UpdateDateTextPlaceholder();
        Highlight(selectedDateIndex, true);
    } else {
        if (selectionType < SelectionType::DateAndHour) return UpdateHourTextPlaceholder();
        if (ChosenHour()) Highlight(selectedHourIndex, true);
    }
    UpdateSaveButtonGrayscale();
    RefreshDateText();
}

void PartyPlanningStepChooseDate::OnSelectDateTime(int position) {
    if (isDatePicker) {
        if (!IsInside(position, planningDates.size())) return;
        // The old mark goes off before the new one comes on, so a tap on the date already chosen
        // leaves it highlighted.
        Highlight(selectedDateIndex, false);
        Highlight(position, true);
        selectedDateIndex = position;
        // A new date asks for the hour again, from the first that is free on it.
        selectedHourIndex = planningDates[position].FirstFreeHour();
        // Even a complete choice drops back to a date alone, which greys the save button until an
        // hour is tapped again.
        selectionType = SelectionType::Date;
    } else {
        const PlanningDate* date = ChosenDate();
        if (!date || !IsInside(position, date->validHours.size())) return;
        if (!date->validHours[position].isValid) {
            // A booked hour is not taken, and is not shown as if it were: the texts keep the hour that she chose, or
            // ask for one while she has chosen none, where the hour that the wheel opened on would read as hers and
            // leave the grey save button without a reason.
            UpdateSaveButtonGrayscale();
            selectionType == SelectionType::DateAndHour ? UpdateHourText() : UpdateHourTextPlaceholder();
            return;
        }
        Highlight(selectedHourIndex, false);
        Highlight(position, true);
        selectedHourIndex = position;
        // An hour completes the choice only after a date has been tapped. Tapped first, it leaves
        // selectionType at None and the save button grey.
        if (selectionType == SelectionType::Date) selectionType = SelectionType::DateAndHour;
    }
    // With an incomplete choice this puts placeholders into the texts, so it has to run before
    // RefreshDateText writes the tapped value.
    UpdateSaveButtonGrayscale();
    RefreshDateText();
    ShowDayBooked();
    dropdownMenu->Close();
}

// A day that she picks with every hour booked would leave the hour's row with nothing to give and the save button grey
// without a reason: the page says so, and what to do instead.
void PartyPlanningStepChooseDate::ShowDayBooked() {
    const PlanningDate* date = ChosenDate();
    txtDayBooked->SetActive(selectionType >= SelectionType::Date && date && !date->IsDateValid());
}

// The save button and the texts

void PartyPlanningStepChooseDate::UpdateSaveButtonGrayscale() {
    if (selectionType < SelectionType::DateAndHour) return UpdateWhenHourOrDateNotAvailable();
    const PlanningHour* hour = ChosenHour();
    const bool isFree = hour && hour->isValid;
    // With both parts chosen, the button is touched only when its look differs from what the hour
    // allows.
    if (isSaveButtonGrayscale && isFree)
        UpdateWhenSaveIsAvailable();
    else if (!isSaveButtonGrayscale && !isFree)
        UpdateWhenSaveNotAvailable();
}

void PartyPlanningStepChooseDate::UpdateWhenHourOrDateNotAvailable() {
    // A date already picked keeps its text while the hour is asked for again.
    if (selectionType == SelectionType::None) Translation::SetTextByTag(txtSelectedDate, "planning_date_select_date");
    Translation::SetTextByTag(txtSelectedHour, "planning_date_select_hour");
    UpdateWhenSaveNotAvailable();
}

void PartyPlanningStepChooseDate::UpdateWhenSaveNotAvailable() {
    Utilities::ToGrayscale(btnSave->node);
    btnSave->SetInteractable(false);
    isSaveButtonGrayscale = true;
}

void PartyPlanningStepChooseDate::UpdateWhenSaveIsAvailable() {
    Utilities::RemoveGrayscale(btnSave->node);
    btnSave->SetInteractable(true);
    isSaveButtonGrayscale = false;
}

void PartyPlanningStepChooseDate::RefreshDateText() {
    if (!isDatePicker) return UpdateHourText();
    if (selectionType == SelectionType::None)
        UpdateDateTextPlaceholder();
    else
        UpdateDateText();
}

void PartyPlanningStepChooseDate::UpdateDateText() {
    const PlanningDate* date = ChosenDate();
    // Without a valid date both labels keep their last text.
    if (!date) return;
    txtDatePickerChosenTime->SetText(Utilities::ShownDate(date->date));
    txtSelectedDate->SetText(Utilities::ShownDate(date->date));
}

void PartyPlanningStepChooseDate::UpdateHourText() {
    const PlanningHour* hour = ChosenHour();
    if (!hour) return;
    txtDatePickerChosenTime->SetText(hour->hour);
    txtSelectedHour->SetText(hour->hour);
}

void PartyPlanningStepChooseDate::UpdateDateTextPlaceholder() {
    txtDatePickerChosenTime->SetText(txtSelectDatePlaceholder);
    txtSelectedDate->SetText(txtSelectDatePlaceholder);
}

void PartyPlanningStepChooseDate::UpdateHourTextPlaceholder() {
    txtDatePickerChosenTime->SetText(txtSelectHourPlaceholder);
    txtSelectedHour->SetText(txtSelectHourPlaceholder);
}

// Saving

void PartyPlanningStepChooseDate::OnPressSaveDate() {
    if (IsLoading()) return;
    const PlanningDate* date = ChosenDate();
    const PlanningHour* hour = ChosenHour();
    // ChosenHour gives null when there is no chosen date, so a valid hour here also proves that
    // `date` can be read below.
    if (selectionType != SelectionType::DateAndHour || !hour || !hour->isValid) {
        GUIManager::instance->ShowErrorPopup(Translate("planning_date_unavailable_date"));
        return;
    }
    GUIManager::instance->OpenConfirmationPopup(
        Translate("planning_date_confirm_date", Utilities::ShownDate(date->date), hour->hour),
        {this, &PartyPlanningStepChooseDate::SaveDate});
}

void PartyPlanningStepChooseDate::SaveDate() {
    // The price is checked after she confirms and before anything is sent, so a failed check ends
    // the save without a request.
    if (GUIManager::instance->ValidateSpendingDiamonds(setPrice)) SaveDateRequest();
}

void PartyPlanningStepChooseDate::SaveDateRequest() {
    // The date and hour are looked up again rather than passed on from OnPressSaveDate, as an
    // answer could replace the list while the popup is open.
    const PlanningDate* date = ChosenDate();
    const PlanningHour* hour = ChosenHour();
    if (!date || !hour || IsLoading()) return;
    // While loading is set, OnPressSaveDate and this method both return early, so a second press
    // sends nothing; onEnd clears it.
    SetLoading(true);
    WebCom::instance->Request(
        this, "party/planning/date/save", {{"step", stepKey}, {"hour", hour->hour}, {"date", date->date}},
        &PartyPlanningStepChooseDate::OnSaveDone, {.onEnd = {this, [this] { SetLoading(false); }}});
    UpdateSaveButtonGrayscale();
}

void PartyPlanningStepChooseDate::OnSaveDone(const Json& answer) {
    if (IsAccepted(answer)) {
        if (answer.Has("message"))
            GUIManager::instance->ShowErrorPopup(answer["message"].Text(),
                                                 {this, &PartyPlanningStepChooseDate::ShowStepCompletedPopup});
    } else {
        ShowMessage(answer);
    }
    // A refused save loads the data again as well, so the dates and hours on offer come from a new
    // answer.
    GetStepData();
    // Her resources are asked for only when the date had a price.
    if (setPrice > 0) GUIManager::instance->UpdatePlayerResources();
}

} // namespace velmora
