/*
 * Declares the cell for one slot plan: `PopulateData` keeps the plan and shows it unhighlighted,
 * after which `Highlight` marks or unmarks it.
 */
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "social/gallery/records/GallerySlotPlan.h"

namespace velmora {

/// A slot plan to choose, as in "Prefabs/Gallery/ExtraSlots".
class GalleryExtraSlotsView : public Component {
public:
    void PopulateData(const GallerySlotPlan& slotPlan);
    void Highlight(bool isHighlighted);

    // A copy, so it stays valid when the list the plan came from is gone.
    GallerySlotPlan currentPlan;

    PIECE(Button, button);

private:
    PIECE(Label, amountText);
    PIECE(Label, priceText);
    PIECE(Label, label);
    PIECE(Graphic, backgroundImage);
    PIECE(Graphic, bottomImage);
    PIECE(Node, highlightObject);
    PROPERTY(Color, whiteTextColor, {});
    // Braces do not shield commas from the preprocessor, so `PROPERTY` has to accept a default
    // split over several macro arguments.
    PROPERTY(Color, highlightedTextColor, {1, 0, 0.5176f, 1});
    PROPERTY(Color, normalTextColor, {0.447f, 0.1176f, 0.4784f, 1});
    PROPERTY(Color, normalBottomImage, {1, 1, 1, 0.2352f});
};

} // namespace velmora
