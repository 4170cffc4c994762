#pragma once

#include <vector>

#include "store/sales/packs/SuggestedPackController.h"

namespace velmora {

/// The section of suggested packs, two in a row.
class SuggestedController : public Component {
public:
    /// Shows them from the last to the first, and hides when there is none.
    void Populate(const std::vector<DealData>& deals, const Action& onDealGone);

private:
    PIECE(Node, suggestedPacksContent);
    PIECE(SuggestedPackController, packPrefab);
};

} // namespace velmora
