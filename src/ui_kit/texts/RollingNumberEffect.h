#pragma once

#include "engine/ui/Label.h"

namespace velmora {

/// Rolls the number on a label to a new value.
class RollingNumberEffect : public Component {
public:
    void UpdateNumber(double newValue, float seconds, std::string setPrefix = {}, std::string setSuffix = {},
                      bool useRtlFix = false);
    void UpdateImmediate(double newValue, std::string setPrefix = {}, std::string setSuffix = {},
                         bool useRtlFix = false);
    /// Back to 0, without touching the label.
    void Reset();
    /// Makes the glyphs of every digit while it is hidden, since rolling shows them all, new ones in many frames.
    void MakeDigitsAhead() const;

    double GetCurrentNumber() const { return currentNumber; }
    double GetEndNumber() const { return endNumber; }

private:
    void OnFrame() override;

    Label* Target() const { return textComponent ? textComponent.Get() : node->Get<Label>(); }
    void ShowNumber(double number);

    /// Else its own node's.
    OPTIONAL_PIECE(Label, textComponent);
    double startNumber = 0;
    double currentNumber = 0;
    double endNumber = 0;
    float time = 0;
    float currentTime = 0;
    bool isRolling = false;
    bool isUsingRtlFix = false;
    std::string prefix;
    std::string suffix;
};

} // namespace velmora
