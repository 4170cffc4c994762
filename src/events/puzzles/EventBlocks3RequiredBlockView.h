#pragma once

#include "engine/ui/Label.h"

namespace velmora {

/// How many blocks of one colour a reward needs, and how many the zone has counted.
class EventBlocks3RequiredBlockView : public Component {
public:
    /// The text is first written at the first update.
    void PopulateData(int neededBlocks) { needed = neededBlocks; }
    /// Returns whether it is complete; once complete it stays so.
    bool UpdateProgress(int newProgress);
    void SetAsCompleted();

    int needed = 0;
    int progress = 0;
    bool isCompleted = false;

private:
    void ShowState();

    PIECE(Node, completedMark);
    PIECE(Node, progressObject);
    PIECE(Label, txtProgress);
};

} // namespace velmora
