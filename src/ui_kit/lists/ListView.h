#pragma once

#include "engine/ui/scroll/RecyclingScroller.h"

namespace velmora {

/// A scroller with its cell template and its loading and empty states, as in "Kit/Lists/List".
class ListView : public Component {
public:
    void ShowState(bool isEmpty, bool isLoading);

    PIECE(RecyclingScroller, scroller);
    PIECE(CellView, cellTemplate);

private:
    OPTIONAL_PIECE(Node, goListLoading);
    OPTIONAL_PIECE(Node, goLoadingMore);
    OPTIONAL_PIECE(Node, goListEmpty);
};

} // namespace velmora
