#pragma once

#include "ui_kit/lists/RecycledListController.h"

namespace velmora {

/// A list whose rows are as tall as their records say: each record's height is measured once, before it is shown.
template <class T>
class MeasuredList : public RecycledListController<T> {
public:
    float GetCellViewSize(RecyclingScroller&, int index) override {
        const float height = this->data[index].dataCellHeight;
        return height > 0 ? height : this->cellHeight;
    }
};

} // namespace velmora
