#pragma once

#include <vector>

#include "store/sales/limited/LimitedDealView.h"
#include "ui_kit/panels/PanelController.h"

namespace velmora {

/// Holds limited deals: all of them as a section of the deals list, or one as a panel on the home screen.
class LimitedDealsController : public Component {
public:
    /// The one stand-alone panel, made hidden when there is none.
    static Ref<LimitedDealsController> Instance();

    /// Shows the stand-alone panel until the deal is bought or those seconds have passed.
    void Open(const DealData& deal, int secondsLeft);
    /// Fills the section, which hides when there is no deal.
    void Populate(const std::vector<DealData>& deals, const Action& onDealGone);

private:
    static inline Ref<LimitedDealsController> instance;

    /// The panel's view, or the pattern of the section's.
    PIECE(LimitedDealView, dealView);
    OPTIONAL_PIECE(PanelController, panelController);
    OPTIONAL_PIECE(Node, rectDealsContainer);
};

} // namespace velmora
