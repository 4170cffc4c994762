#pragma once

#include <vector>

#include "engine/ui/layout/LineGroup.h"
#include "engine/ui/scroll/CellView.h"
#include "party/center/records/PartyPhotoContestPhoto.h"

namespace velmora {

class PartyPhotoContestEntry;
class PartyPhotoContestPanel;

/// A row of contest entries side by side, as many as fit the width that it is given.
class PartyPhotoContestEntryRow : public CellView {
public:
    /// Scales the entries to fill the width and adds entries until as many fit; it never takes any away.
    void CalculateOptimalWidth(float containerWidth);
    /// Fills an entry for each photo and hides those left over, as the running party's winners show.
    void PopulateViews(const std::vector<ContestPhotoRef>& data, PartyPhotoContestPanel* contestPanel);

    int Cols() const { return static_cast<int>(EntryViews().size()); }
    float Height() const { return height; }

private:
    std::vector<PartyPhotoContestEntry*> EntryViews() const;

    PIECE(Row, layoutGroup);
    float height = 0;
};

} // namespace velmora
