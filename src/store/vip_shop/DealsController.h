#pragma once

#include <vector>

#include "core/net/TapGuard.h"
#include "core/state/records/Places.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/scroll/ScrollView.h"
#include "store/purchases/DealData.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

class DiamondsView;
class DollarSaleController;
class ExchangeController;
class FashionSeasonPackController;
class LimitedDealsController;
class OneTimeSaleController;
class StarterPackController;
class SuggestedController;
class SuperSaleController;

/// The VIP shop's first tab: one list of sections, all filled from one answer.
class DealsController : public Component {
public:
    /// Starts over, behind the busy overlay.
    void Populate();
    /// Refills the list in place, after a purchase or when a deal has run out.
    void UpdateDeals();
    /// Scrolls to `selectedDealCategory`, unless the first answer is still awaited: that one does it then.
    void ShowPendingCategory();

    DealCategoryType selectedDealCategory = DealCategoryType::Default;

private:
    void OnCreate() override;
    void SetDefaultView();
    void GetDeals();
    void GetDealsDone(const Json& answer);
    void ShowSuggestedPacks(const Json& list);
    void ShowSuperSale(const Json& deals);
    void ShowStarterPack(const Json& list);
    void ShowOneTimeSales(const Json& list);
    void ShowCurrencies(const Json& deals);
    Action Refresh() { return {this, &DealsController::UpdateDeals}; }

    Routine ScrollToCategory(DealCategoryType category);
    Node* SectionOf(DealCategoryType category) const;
    void OnFeedbackClick();

    PIECE(BetweenAlpha, tweenDealsAlpha);
    PIECE(ScrollView, dealsScrollRect);
    PIECE(LimitedDealsController, limitedDealsController);
    PIECE(SuperSaleController, superSaleController);
    PIECE(StarterPackController, starterPackController);
    PIECE(Node, oneTimeSales);
    PIECE(OneTimeSaleController, oneTimeSalePrefab);
    PIECE(SuggestedController, suggestedController);
    PIECE(FashionSeasonPackController, fashionSeasonPackController);
    PIECE(DiamondsView, diamondsController);
    PIECE(DollarSaleController, dollarsController);
    PIECE(ExchangeController, exchangeController);
    PIECE(Button, btnFeedback);
    PIECE(Node, goLoading);
    PIECE(Node, goUnavailable);
    /// What stays free above the section that is scrolled to.
    PROPERTY(float, sectionMargin, 0);

    Lifetime latestRequest;
    TapGuard isWaitingForRequest;
    bool shouldPlayPopulateTween = true;
};

} // namespace velmora
