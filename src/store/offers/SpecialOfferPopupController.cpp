/*
 * Runs the popup of a special offer from opening to purchase. Show asks the server for the offer's
 * terms on each call, and for its rewards only when the offer differs from the last one.
 * OnRequirements then fills in price, progress and countdown, and the offer's type decides which
 * button appears. For a spending goal the button leads to the diamond shop; for other offers it
 * starts BuySpecialOffer, whose answer goes to OnBuyDone.
 */
#include "store/offers/SpecialOfferPopupController.h"

#include <fmt/format.h>

#include "base/Strings.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "engine/templates/Templates.h"
#include "engine/ui/controls/Slider.h"
#include "shell/GUIManager.h"
#include "store/offers/SpecialOfferRewards.h"
#include "ui_kit/thumbs/PictureView.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {
namespace {

int Truncated(double value) {
    // Casting a double beyond the range of int is undefined, so the value is first held within a
    // billion either way. 4.9 gives 4, and 3e9 gives 1000000000.
    constexpr double kLimit = 1e9;
    return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

} // namespace

REGISTER_COMPONENT(SpecialOfferPopupController);

void SpecialOfferPopupController::OnCreate() {
    instance = this;
    btnClose->onClick.Connect(this, &SpecialOfferPopupController::Hide);
    outfitButton->onClick.Connect(this, &SpecialOfferPopupController::OpenMainView);
    rewardsButton->onClick.Connect(this, &SpecialOfferPopupController::OpenRewardsView);
    goBtnGet->onClick.Connect(this, &SpecialOfferPopupController::OnClickGetButton);
    goBtnGetItems->onClick.Connect(this, &SpecialOfferPopupController::BuySpecialOffer);
}

void SpecialOfferPopupController::Show(const std::string& offerId) {
    // Another offer in the same popup brings its own picture and rewards, or it would show those of the last one.
    const bool isAnotherOffer = offerId != std::exchange(specialOfferId, offerId);
    if (isAnotherOffer) {
        offerPromoImage->Load("img/mobile/special-offers/" + EscapeForUrl(offerId) + "/promotion.png");
        txtDescription->SetText("");
        slider->SetValue(0);
    }
    // The terms are asked for again even for the same offer, since progress and time left change
    // between openings.
    GetSpecialOfferRequirements();
    if (isAnotherOffer) rewards->GetSpecialOfferRewards(offerId);
    OpenMainView();
    popupController->Show();
}

void SpecialOfferPopupController::Hide() {
    popupController->Hide();
}

void SpecialOfferPopupController::GetSpecialOfferRequirements() {
    txtTimer->ResetTimer();
    goSliderPlaceholder->SetActive(false);
    // Neither button shows until the answer has told which kind of offer this is.
    goBtnGet->SetActive(false);
    goBtnGetItems->SetActive(false);
    loadingCircle->SetActive(true);
    requirements.Renew();
    WebCom::instance->Request(&requirements, "specialoffers/get/offer/data", {{"offer_id", specialOfferId}},
                              [this](const Json& answer) { OnRequirements(answer); },
                              {.onEnd = {&requirements, [this] { loadingCircle->SetActive(false); }}});
}

void SpecialOfferPopupController::OnRequirements(const Json& answer) {
    // Without its cost there is no offer to show: it has ended, or never was.
    if (!answer.Has("cost")) {
        Hide();
        return ShowMessage(answer);
    }
    cost = answer["cost"].AsFloat();
    const float spent = answer.TryGetFloat("spend");
    txtProgress->SetText(fmt::format("{}/{}", spent, cost));
    txtPrice->SetText(fmt::to_string(cost));
    // 30 spent of a cost of 120 puts the slider at 0.25. A cost of zero gives 0 instead of a
    // division by zero.
    if (spent != 0) slider->SetValue(cost > 0 ? spent / cost : 0);
    // The price label must be set by now, because its text replaces {0} in the description.
    if (answer.Has("description"))
        Translation::SetText(txtDescription, Replace(answer["description"].Text(), "{0}", txtPrice->Text()));

    specialOfferType = answer.TryGetInt("type", specialOfferType);
    const bool isGoal = specialOfferType == kSpendingGoalOffer;
    goSliderPlaceholder->SetActive(isGoal);
    goBtnGet->SetActive(isGoal);
    goBtnGetItems->SetActive(!isGoal);
    txtTimer->StartCountdown(Truncated(answer.TryGetDouble("time_left")), {this, &SpecialOfferPopupController::Hide});
}

void SpecialOfferPopupController::ShowView(bool isRewards) {
    // Each view appears together with the button that leads to the other one.
    outfitView->SetActive(!isRewards);
    rewardsButton->SetActive(!isRewards);
    rewardsView->SetActive(isRewards);
    outfitButton->SetActive(isRewards);
}

void SpecialOfferPopupController::OnClickGetButton() {
    Hide();
    GUIManager::instance->OnVipShopClick(0, DealCategoryType::Diamonds);
}

void SpecialOfferPopupController::BuySpecialOffer() {
    if (isButtonClicked) return;
    // The id and type are captured by value: Show may put another offer in these fields before the
    // answer comes, and OnBuyDone must still name the one that was bought.
    WebCom::instance->Request(
        this, "specialoffers/buy/offer", {{"offer_id", specialOfferId}},
        [this, id = specialOfferId, type = specialOfferType](const Json& answer) { OnBuyDone(answer, id, type); },
        {.holding = isButtonClicked});
}

void SpecialOfferPopupController::OnBuyDone(const Json& answer, const std::string& offerId, int type) {
    if (!answer.Has("status")) return;
    GUIManager& shell = *GUIManager::instance;
    if (!IsRefusal(answer)) {
        Templates::Create<SpecialOfferBoughtPopup>(SpecialOfferBoughtPopup::kTemplate, shell.panelContainer)
            ->ShowBought(offerId, type);
        Hide();
        shell.UpdatePlayerResources();
    } else if (answer.TryGetString("show_credits") == "1" && cost > PlayerData.diamonds) {
        // Passes on the shortfall: a cost of 250 with 100 diamonds in hand gives 150.
        shell.ShowNotEnoughtDiamonds(Truncated(cost) - PlayerData.diamonds);
    }
}

} // namespace velmora
