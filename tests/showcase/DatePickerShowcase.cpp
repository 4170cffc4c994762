#include "ui_kit/pickers/date/DatePicker.h"

namespace velmora {

/// Opens a date picker on the last day of a leap year's March.
class DatePickerShowcase : public Component {
private:
    void OnStarted() override { datePicker->Open(31, 3, 2020); }

    PIECE(DatePicker, datePicker);
};

REGISTER_COMPONENT(DatePickerShowcase);

} // namespace velmora
