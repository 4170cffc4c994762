#pragma once

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "party/planning/PartyPlanningStepPanel.h"
#include "ui_kit/pickers/DropdownMenuController.h"
#include "ui_kit/pickers/date/DateWheel.h"

namespace velmora {

/// The date step: she picks a day and then an hour of those that the server offers, and saves them, for diamonds
/// where the server asks a price. A saved date is written into the party center's records at once.
class PartyPlanningStepChooseDate : public PartyPlanningStepPanel {
public:
    /// How far her choice has come in this panel.
    enum class SelectionType { None = 0, Date = 1, DateAndHour = 2 };

    struct PlanningHour {
        std::string hour;
        bool isValid = false;
    };

    struct PlanningDate {
        std::string date;
        std::vector<PlanningHour> validHours;
        bool IsDateValid() const;
        /// The first hour that can be booked, or 0.
        int FirstFreeHour() const;
    };

    /// The dates of a step answer and what they preselect: her saved date and hour, or else the first free hour.
    struct Offer {
        std::vector<PlanningDate> dates;
        int dateIndex = 0;
        int hourIndex = 0;
    };
    static Offer ReadOffer(const Json& validDate, const std::string& savedDate, const std::string& savedHour);

    void OpenDatePicker();
    void OpenHourPicker();
    void OnSelectDateTime(int position);
    void OnSnapEndDateTime();
    void CloseDropdown() { isDropdownOpened = false; }
    void OnPressSaveDate();
    void SaveDate();
    void SaveDateRequest();

    std::vector<PlanningDate> planningDates;
    bool isDatePicker = true;
    int selectedDateIndex = -1;
    int selectedHourIndex = -1;
    bool isSaveButtonGrayscale = false;
    bool isDropdownOpened = false;
    SelectionType selectionType = SelectionType::None;
    int setPrice = 0;

private:
    void OnCreate() override;
    void OnStarted() override;
    void OnGetStepDataDone(const Json& answer) override;
    void OnSaveDone(const Json& answer);

    void ShowStartTime(const Json& data);
    void WriteIntoPartyRecords(const std::string& date) const;
    void FillWheel(bool dates);
    void Highlight(int index, bool isOn) const;

    /// The chosen date, or none when her index lies outside the list.
    const PlanningDate* ChosenDate() const;
    const PlanningHour* ChosenHour() const;

    void UpdateSaveButtonGrayscale();
    void UpdateWhenHourOrDateNotAvailable();
    void UpdateWhenSaveNotAvailable();
    void UpdateWhenSaveIsAvailable();
    void RefreshDateText();
    void ShowDayBooked();
    void UpdateDateText();
    void UpdateHourText();
    void UpdateDateTextPlaceholder();
    void UpdateHourTextPlaceholder();

    PIECE(Node, goChangeDateRow);
    PIECE(Node, goChangeHourRow);
    PIECE(Button, btnChangeDate);
    PIECE(Button, btnChangeHour);
    PIECE(Label, txtSelectedDate);
    PIECE(Label, txtSelectedHour);
    PIECE(Label, txtDayBooked);
    PIECE(Label, txtStartTime);
    PIECE(Node, goPriceContainer);
    PIECE(Label, txtPriceAmount);
    PIECE(Button, btnSave);
    PIECE(Node, transDatePickerShowPosition);
    PIECE(Node, transTimePickerShowPosition);
    PIECE(DropdownMenuController, dropdownMenu);
    PIECE(Label, txtDatePickerChosenTime);
    PIECE(DateWheel, dateTimeWheel);

    std::string txtSelectHourPlaceholder;
    std::string txtSelectDatePlaceholder;
};

} // namespace velmora
