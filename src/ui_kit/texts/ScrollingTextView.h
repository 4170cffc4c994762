#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/scroll/ScrollView.h"

namespace velmora {

/// A line that drifts to and fro in its node's scroll view while it is too long for it: "Kit/Texts/ScrollingText".
class ScrollingTextView : public Component, public PressHandler, public DragHandler {
public:
    const std::string& Text() const { return text->Text(); }
    /// Also shows the node.
    void SetText(const std::string& value);

    Signal<> onPointerClick;

private:
    void OnEnable() override { isStopped = isGoingBack = hasUserInput = false; }
    void OnFrame() override;
    void OnPointerDown(const Pointer&) override { hasUserInput = true; }
    void OnPointerUp(const Pointer& pointer) override;
    void OnBeginDrag(const Pointer&) override { isStopped = stopScrollingOnDrag; }

    PIECE(ScrollView, scrollRect);
    PIECE(Label, text);
    PROPERTY(float, scrollSpeed, 50);
    PROPERTY(bool, stopScrollingOnDrag, true);
    PROPERTY(bool, disableOnPointerClick, true);
    bool hasUserInput = false;
    bool isStopped = false;
    bool isGoingBack = false;
};

} // namespace velmora
