#pragma once

#include "engine/ui/controls/Button.h"

namespace velmora {

/// One square of a zone's grid; `positionX` is its row in the answer's "map", `positionY` its place in that row.
struct EventMapSquareData {
    bool isOpened = false;
    int zoneId = 0;
    int positionX = 0;
    int positionY = 0;
};

/// A square of the grid: a closed one shows its cover and takes taps, an opened one neither.
class EventMapGridItemView : public Component {
public:
    /// Closed (true) or opened.
    void SetActive(bool value);

    int gridId = 0;
    EventMapSquareData gridItemData;
    Signal<Ref<EventMapGridItemView>> onClick;

private:
    void OnCreate() override;

    PIECE(Button, button);
    PIECE(Node, imgCover);
};

} // namespace velmora
