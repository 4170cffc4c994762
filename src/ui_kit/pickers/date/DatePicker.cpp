/*
 * Lets a date be picked on three wheels and keeps it valid and no later than today. A wheel that
 * comes to rest passes its value through `Follow` to `Choose`, which corrects the date, moves the
 * wheels that disagree and writes the text. `Open` takes the same path for the starting date.
 */
#include "ui_kit/pickers/date/DatePicker.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "core/text/Translation.h"
#include "core/text/Utilities.h"

namespace velmora {
namespace {

constexpr int totalDaysInMonth = 31;
// In calendar order, since `BuildWheels` numbers the months by position, from 1.
constexpr std::array kMonthTags = {
    "DatePick_Month_Jan",  "DatePick_Month_Feb",  "DatePick_Month_Mar",  "DatePick_Month_Apr",
    "DatePick_Month_May",  "DatePick_Month_June", "DatePick_Month_July", "DatePick_Month_Aug",
    "DatePick_Month_Sept", "DatePick_Month_Oct",  "DatePick_Month_Nov",  "DatePick_Month_Dec",
};

} // namespace

REGISTER_COMPONENT(DatePicker);

DatePicker::Date DatePicker::Today() {
    using namespace std::chrono;
    const year_month_day today = floor<days>(sys_seconds(seconds(Utilities::GetTimePassedSinceEpochUtcToLocalNow())));
    return {int{today.year()}, static_cast<int>(unsigned{today.month()}), static_cast<int>(unsigned{today.day()})};
}

int DatePicker::DaysInMonthOf(const Date& date) {
    // February gives 29 for 2024 and 28 for 2023.
    return static_cast<int>(unsigned{(std::chrono::year(date.year) / date.month / std::chrono::last).day()});
}

void DatePicker::Open(int day, int month, int year) {
    SetActive(true);
    // Built on the first opening only; a second run would add the entries and handlers again.
    if (!std::exchange(isInitiated, true)) BuildWheels();
    // Zero stands for a part not given: day 2, month 2 or last year.
    Choose({year ? year : Today().year - 1, month ? month : 2, day ? day : 2});
    // `Choose` moves just the wheels it had to correct, so the starting values are set here.
    dayWheel->Select(selected.day);
    monthWheel->Select(selected.month);
    yearWheel->Select(selected.year);
}

void DatePicker::BuildWheels() {
    for (int day = 1; day <= totalDaysInMonth; ++day) dayWheel->Add(day, fmt::format("{:02}", day));
    for (int month = 1; const char* tag : kMonthTags) monthWheel->Add(month++, Translate(tag), tag);
    for (int year = Today().year; year >= startYear; --year) yearWheel->Add(year, std::to_string(year));
    Follow(*dayWheel, &Date::day);
    Follow(*monthWheel, &Date::month);
    Follow(*yearWheel, &Date::year);
}

void DatePicker::Follow(DateWheel& wheel, int Date::* part) {
    wheel.onSnapEnd.Connect(this, [this, part](int value) {
        Date shown = selected;
        shown.*part = value;
        Choose(shown);
    });
}

void DatePicker::Choose(const Date& shown) {
    // The day is cut to the month's length first: 31 with February 2023 becomes 28. A date after
    // today then becomes today, which may change several parts at once.
    selected = std::min(Date{shown.year, shown.month, std::min(shown.day, DaysInMonthOf(shown))}, Today());
    dayWheel->HideAbove(DaysInMonthOf(selected));
    if (selected.day != shown.day) dayWheel->Select(selected.day);
    if (selected.month != shown.month) monthWheel->Select(selected.month);
    if (selected.year != shown.year) yearWheel->Select(selected.year);
    pickedDate->SetText(fmt::format("{:02}/{:02}/{}", selected.day, selected.month, selected.year));
}

} // namespace velmora
