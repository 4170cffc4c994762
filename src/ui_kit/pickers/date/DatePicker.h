#pragma once

#include "engine/ui/Label.h"
#include "ui_kit/pickers/date/DateWheel.h"

namespace velmora {

/// Chooses a date, up to today, on three wheels: "Kit/Pickers/DatePicker". It is hidden until it is opened.
class DatePicker : public Component {
public:
    /// A 0 takes that part from 2 February of last year.
    void Open(int day, int month, int year);
    void Close() { SetActive(false); }

    int GetSelectedDay() const { return selected.day; }
    int GetSelectedMonth() const { return selected.month; }
    int GetSelectedYear() const { return selected.year; }

private:
    struct Date {
        auto operator<=>(const Date&) const = default;

        int year = 0;
        int month = 0;
        int day = 0;
    };

    static Date Today();
    static int DaysInMonthOf(const Date& date);

    void BuildWheels();
    void Follow(DateWheel& wheel, int Date::* part);
    /// Takes the nearest date that is allowed, and turns the wheels that do not show it.
    void Choose(const Date& shown);

    PIECE(Label, pickedDate);
    PIECE(DateWheel, dayWheel);
    PIECE(DateWheel, monthWheel);
    PIECE(DateWheel, yearWheel);
    PROPERTY(int, startYear, 1930);
    Date selected;
    bool isInitiated = false;
};

} // namespace velmora
