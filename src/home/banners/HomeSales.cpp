/*
 * Keeps at most one super sale and one limited sale on the home screen. `Show` fills the two slots
 * from the profile's deals and starts their countdowns; a purchase or the end of a countdown
 * empties a slot. Both paths meet in `UpdateEntries`, which copies the slots into the shared flags
 * and fades the entries to match, so a change to a slot has to be followed by that call.
 */
#include "home/banners/HomeSales.h"

#include "core/state/StaticData.h"
#include "core/views/DownloadedImageHandler.h"
#include "engine/ui/controls/Button.h"
#include "home/screen/ScrollFade.h"
#include "shell/GUIManager.h"
#include "store/notifications/NotificationManager.h"
#include "store/sales/SuperSaleController.h"
#include "store/sales/limited/LimitedDealsController.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {
namespace {

std::optional<DealData> FirstDeal(const Json& list, DealType type) {
    // Only the first deal of a list counts; an empty list, or a first entry that is not an object,
    // means no deal.
    if (list.Items().empty() || !list.Items().front().IsObject()) return {};
    return DealData(list.Items().front(), type);
}

} // namespace

REGISTER_COMPONENT(HomeSales);

void HomeSales::OnCreate() {
    // Those of the last visit are not on offer until the profile names them again.
    StaticData.activeSuperSale = StaticData.activeLimitedSale = false;
    btnSuperSale->onClick.Connect(this, &HomeSales::OnSuperSaleButtonClick);
    btnLimitedSale->onClick.Connect(this, &HomeSales::OnLimitedSaleButtonClick);
    SuperSaleController::onSuperSaleBought.Connect(this, &HomeSales::OnSuperSaleBought);
    LimitedDealView::onLimitedSaleBought.Connect(this, &HomeSales::OnLimitedSaleBought);
}

void HomeSales::Show(const Json& deals) {
    activeSuperSale = FirstDeal(deals["special_sale"], DealType::SuperSale);
    // A first-purchase deal takes the super sale's slot, timer and button, but only when there is
    // no special sale.
    if (!activeSuperSale) activeSuperSale = FirstDeal(deals["first_purchase"], DealType::FirstPurchase);
    activeLimitedSale = FirstDeal(deals["limited"], DealType::Limited);

    // A sale that runs out goes the way of one that was bought.
    if (activeSuperSale) {
        NotificationManager::ScheduleExpiringDeal(activeSuperSale->secondsLeft);
        txtSuperSaleTimer->StartCountdown(activeSuperSale->secondsLeft, this, {this, &HomeSales::OnSuperSaleBought});
    }
    if (activeLimitedSale) {
        if (!activeLimitedSale->homeIconUrl.empty()) imgHandlerLimitedSale->Load(activeLimitedSale->homeIconUrl);
        txtLimitedSaleTimer->StartCountdown(activeLimitedSale->secondsLeft, this,
                                            {this, &HomeSales::OnLimitedSaleBought});
    }
    UpdateEntries();
}

void HomeSales::UpdateEntries() {
    StaticData.activeSuperSale = activeSuperSale.has_value();
    StaticData.activeLimitedSale = activeLimitedSale.has_value();
    ScrollFade::Offer(*canvasSuperSale, StaticData.activeSuperSale);
    ScrollFade::Offer(*canvasLimitedSale, StaticData.activeLimitedSale);
    GUIManager::instance->SetSalePromo();
}

void HomeSales::OnSuperSaleButtonClick() {
    // The timer gives the time that is left now: a deal that came with 600 seconds and is tapped
    // 45 seconds later opens with about 555.
    if (activeSuperSale) SuperSaleController::Instance()->Open(*activeSuperSale, txtSuperSaleTimer->SecondsLeft());
}

void HomeSales::OnLimitedSaleButtonClick() {
    if (!activeLimitedSale) return;
    LimitedDealsController::Instance()->Open(*activeLimitedSale, txtLimitedSaleTimer->SecondsLeft());
}

void HomeSales::OnSuperSaleBought() {
    // This can run for a purchase and again for the countdown's end; resetting an empty slot
    // changes nothing.
    activeSuperSale.reset();
    UpdateEntries();
}

void HomeSales::OnLimitedSaleBought() {
    activeLimitedSale.reset();
    UpdateEntries();
}

} // namespace velmora
