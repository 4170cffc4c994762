#pragma once

#include "store/sales/SalePanel.h"
#include "ui_kit/panels/PanelController.h"

namespace velmora {

/// The super sale or the first-purchase offer: a section of the deals list, and a panel of its own on the home screen.
class SuperSaleController : public SalePanel {
public:
    /// The one stand-alone panel, made hidden when there is none.
    static Ref<SuperSaleController> Instance();
    /// In either place, and even when that view has closed meanwhile.
    static inline Signal<> onSuperSaleBought;

    /// Shows the stand-alone panel until the sale is bought or those seconds have passed.
    void Open(const DealData& deal, int secondsLeft);

private:
    Action Announcement() const override;

    static inline Ref<SuperSaleController> instance;

    OPTIONAL_PIECE(PanelController, panelController);
};

} // namespace velmora
