#pragma once

#include "base/Json.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/pickers/ColorPickerController.h"

namespace velmora {

/// The card on which the player narrows a list to some colours, or to her favourites.
class WardrobeColorFilter : public Component {
public:
    /// From the server's list of colour numbers.
    void ShowColors(const Json& filterColors);
    void OpenColorFilter(bool offersFavourites);
    void CloseColorFilter();
    /// Unticks everything, without raising `onChanged`.
    void ClearFilter();

    /// How many of its choices are ticked.
    int FiltersCount() const { return static_cast<int>(filterColorsIds.size()) + int{getFavourites}; }

    Signal<> onChanged;
    /// In the order of ticking.
    std::vector<int> filterColorsIds;
    bool getFavourites = false;
    bool isColorFilterActive = false;

private:
    void OnCreate() override;
    void OnClickColorFilter(const Ref<ColorCellView>& cell);
    void OnCheckFavourites();
    void ShowTicks();

    PIECE(ColorPickerController, colorsFilterController);
    PIECE(BetweenScale, filterScale);
    PIECE(Button, goColorFilterCheckbox);
    PIECE(Node, goFavouritesCheck);
    PIECE(Button, btnCloseFilter);
};

} // namespace velmora
