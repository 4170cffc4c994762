#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/scroll/ScrollView.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// The column beside the figure for what she wears, which its arrow slides out and in: "Prefabs/Browsing/WornRail".
class WornRail : public Component {
public:
    /// Slides in, after its cells have changed. Without any it goes, arrow and all.
    void Show(bool hasCells);
    /// Slides out, leaving its arrow to bring it back.
    void Fold() { Slide(false); }

    /// The parent of the cells.
    PIECE(Node, cellDragAndDrop);
    PIECE(ScrollView, scrollView);

private:
    void OnCreate() override;
    void SwitchDragAndDrop();
    void Slide(bool isIn);

    PIECE(Button, btnSwitchDragAndDrop);
    PIECE(BetweenPosition, cellDragAndDropTweenPosition);
    PIECE(BetweenRotation, betweenRotationArrow);
};

} // namespace velmora
