#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace velmora {

/// A cell of a `RecyclingScroller`. It shows one record after another, so filling it must set everything.
class CellView : public Component {
public:
    /// Shows its record again, on `RecyclingScroller::RefreshActiveCellViews`.
    virtual void RefreshCellView() {}

    /// Tells which template it came from; cells of one identifier stand in for each other.
    PROPERTY(std::string, cellIdentifier, "");
    int dataIndex = -1;
    int cellIndex = -1;
    /// False while it waits in the pool.
    bool active = false;
};

} // namespace velmora
