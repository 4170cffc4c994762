#pragma once

#include "engine/ui/scroll/ScrollView.h"

namespace velmora {

/// Makes its node's scroll view as tall as its content, and lets it scroll only beyond a limit.
class EventGiftsPopupContentFitter : public Component {
private:
    void OnCreate() override;
    void CheckPopupFit();

    PIECE(ScrollView, scrollView);
    PROPERTY(float, heightLimit, 0);
};

} // namespace velmora
