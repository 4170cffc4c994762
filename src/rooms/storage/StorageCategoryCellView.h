/*
 * Declares a list cell that `Populate` sets as a whole, so that a reused cell keeps nothing of the
 * category it showed before.
 */
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/scroll/CellView.h"
#include "rooms/storage/StorageCategoryData.h"

namespace velmora {

/// A category in the storage's list.
class StorageCategoryCellView : public CellView {
public:
    void Populate(const StorageCategoryData& category, bool isLoading);

private:
    PIECE(Image, imgIcon);
    PIECE(Label, txtLabel);
    PIECE(Node, newLabel);
    PIECE(Node, fillLoading);
};

} // namespace velmora
