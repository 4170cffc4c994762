#pragma once

#include <string>

#include "engine/ui/Label.h"

namespace velmora {

/// One value of a wheel: "Kit/Pickers/DatePickerElement".
class DatePickerElement : public Component {
public:
    void SetValue(const std::string& text);
    /// Does nothing while it is unavailable.
    void SetHeighlight(bool isHeighlighted);
    void SetUnavailable(bool unavailable);

private:
    PIECE(Label, value);
    PROPERTY(Color, defaultColor, {});
    PROPERTY(Color, heighlightedColor, {});
    PROPERTY(Color, unavailableColor, {});
    bool isUnavailable = false;
};

} // namespace velmora
