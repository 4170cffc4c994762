/*
 * Three components that adapt the node's Grid to the room it has. Two derive a count of columns or
 * rows through CountThatFits, from the node's own size or from another node's width; the third
 * enlarges the cells by the canvas's aspect ratio.
 */
#include "ui_kit/fitters/GridFitters.h"

#include "engine/scene/Screen.h"
#include "engine/ui/layout/ContentFitter.h"
#include "engine/ui/layout/Grid.h"
#include "engine/ui/layout/Layout.h"

namespace velmora {
namespace {

/// At least one: a node narrower than one cell would leave a grid of no columns, which lays nothing out.
int CountThatFits(const Grid& grid, int axis, float length) {
    // Cells of 100 with gaps of 10 have a pitch of 110, so a length of 330 holds 3 and one of 320
    // holds 2.
    const float pitch = grid.CellSize()[axis] + grid.Spacing()[axis];
    return pitch > 0 ? std::max(1, static_cast<int>(length / pitch)) : 1;
}

} // namespace

REGISTER_COMPONENT(GridLayoutFitter);
REGISTER_COMPONENT(GridMaxColumnsSetter);
REGISTER_COMPONENT(GridCellsRatioFitter);

void GridLayoutFitter::CalculateGridSize() {
    Grid* grid = node->Get<Grid>();
    const ContentFitter* fitter = node->Get<ContentFitter>();
    if (!grid || !fitter) return;
    const FitMode width = fitter->Mode(Axis::Horizontal);
    const FitMode height = fitter->Mode(Axis::Vertical);
    // The count is derived along the axis that the fitter leaves alone, as the other one follows
    // from the content. Other pairs of modes leave the grid as it is.
    if (width == FitMode::None && height == FitMode::Preferred)
        grid->SetColumns(CountThatFits(*grid, 0, node->Width()));
    if (width == FitMode::Preferred && height == FitMode::None) grid->SetRows(CountThatFits(*grid, 1, node->Height()));
}

void GridMaxColumnsSetter::CalculateColumnCount() {
    Grid& grid = *Ref(node->Get<Grid>());
    // The width is read just below, so pending layout has to be applied first.
    Layout::Settle(*targetTransform);
    // The last column needs no gap after it.
    grid.SetColumns(CountThatFits(grid, 0, targetTransform->Width() - grid.Padding().Total().x + grid.Spacing().x));
}

void GridCellsRatioFitter::Rescale() {
    Grid& grid = *Ref(node->Get<Grid>());
    // Kept from the first call, so that repeated calls do not enlarge cells that are already
    // enlarged.
    if (!originalCellSize) originalCellSize = grid.CellSize();
    const Vec2 canvas = Screen::CanvasSize();
    // The canvas's aspect ratio over the reference's: 2 against 1.6 gives 1.25. A narrower canvas
    // gives less than 1, which the next line raises to 1.
    const float factor = Screen::kReferenceSize.y / canvas.y * canvas.x / Screen::kReferenceSize.x;
    grid.SetCellSize(*originalCellSize * std::max(factor, 1.0f));
}

} // namespace velmora
