#pragma once

#include "social/mailbox/MessageData.h"
#include "ui_kit/lists/RecycledListController.h"

namespace velmora {

/// The list of one kind of cell. Personal and sent messages all take the template's height; the other kinds each take
/// the height that their record was measured at.
class MessagesList : public RecycledListController<MessageData> {
public:
    float GetCellViewSize(RecyclingScroller&, int index) override {
        return isFixedHeight ? cellHeight : data.at(index).dataCellHeight;
    }

    bool isFixedHeight = false;
};

} // namespace velmora
