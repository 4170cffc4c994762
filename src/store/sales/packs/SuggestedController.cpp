/*
 * Rebuilds the section with one pack view for each deal, and clears the earlier views first so
 * that a refill doesn't add to them.
 */
#include "store/sales/packs/SuggestedController.h"

#include "core/views/ViewUtilities.h"

namespace velmora {

REGISTER_COMPONENT(SuggestedController);

void SuggestedController::Populate(const std::vector<DealData>& deals, const Action& onDealGone) {
    suggestedPacksContent->DestroyChildren();
    SetActive(!deals.empty());
    for (const DealData& deal : deals)
        Utilities::AddChild(suggestedPacksContent, packPrefab)->Populate(deal, onDealGone);
}

} // namespace velmora
