#pragma once

#include "engine/ui/Label.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// A dropdown whose options, the children of the fading node, grow and fade in.
class TransitDropdown : public Component {
public:
    void Open() { Play(true); }
    void Close() { Play(false); }
    void Switch() { Play(dropdownAlphaTransit->Factor <= 0); }
    void Select(int item);

    int selectedItem = 0;
    std::vector<std::string> dropdownOptions;

private:
    void OnStarted() override;

    void Play(bool isOpening);

    PIECE(BetweenScale, dropdownScaleTransit);
    PIECE(BetweenAlpha, dropdownAlphaTransit);
    PIECE(Label, selectedLabel);
    /// Opens and closes it.
    OPTIONAL_PIECE(Node, btnSwitch);
};

} // namespace velmora
