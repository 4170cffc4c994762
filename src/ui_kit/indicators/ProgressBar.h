#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/graphics/FillableGraphic.h"

namespace velmora {

/// A bar with its count on it, such as "25/100".
class ProgressBar : public Component {
public:
    /// Shows `fillAmount`.
    void Fill();
    void IncreaseWith(float number);
    std::string FormatText(float share) const;

    PROPERTY(float, fillAmount, 0);
    PROPERTY(float, maxValue, 100);

private:
    PIECE(FillableGraphic, insideBar);
    PIECE(Label, insideText);
};

} // namespace velmora
