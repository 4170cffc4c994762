#pragma once

#include <vector>

#include "core/text/GameColors.h"
#include "ui_kit/pickers/ColorCellView.h"

namespace velmora {

/// A strip of swatches, as in "Kit/Pickers/ColorPicker". A tap selects nothing by itself: the screen calls `SelectTab`.
class ColorPickerController : public Component {
public:
    /// Replaces the swatches with an item's colours, and selects the one of that number, if any.
    void Show(const std::vector<ItemColor>& itemColors, GameColors::Category palette, int selectedId = -1);
    /// `Show`, and the swatch to try on: the selected one, else the first; null when there are no colours.
    ColorCellView* ShowToTryOn(const std::vector<ItemColor>& itemColors, GameColors::Category palette,
                               int selectedId = -1);

    ColorCellView* Add(ColorData data);
    ColorCellView* AddFurnitureColors(ColorData data);
    ColorCellView* AddFilterColor(ColorData data);
    void AddRange(const std::vector<ColorData>& collection);

    /// The swatch of that colour and its items; another of the same number stays.
    void Delete(const ColorData& colorData);
    /// These two keep the background even for the last swatch, as `Clear` does.
    void DeleteAt(int index);
    /// The first swatch of that colour number.
    void DeleteAll(int id);
    /// The background stays, so that the strip can slide away or be refilled without a blink.
    void Clear();

    std::vector<ColorCellView*> Cells() const;
    /// The first swatch of that colour number, or null.
    ColorCellView* Find(int id) const;
    /// Null selects none.
    void SelectTab(ColorCellView* tab);
    /// Scrolls to the first swatch.
    void Reposition();

    Signal<Ref<ColorCellView>> onColorClick;

    PIECE(Node, grid);
    Ref<ColorCellView> selectedTab;

private:
    ColorCellView* AddCell();
    void DeleteCell(ColorCellView* cell);
    /// Checks the background while the swatch still counts.
    void DeleteCellKeepingBackground(ColorCellView* cell);
    void AddOrRemoveBackground() const;

    PIECE(ColorCellView, colorCellTemplate);
};

} // namespace velmora
