#pragma once

#include "base/Json.h"
#include "core/state/records/AdRewardsType.h"
#include "store/currencies/ExchangeDustView.h"
#include "store/currencies/ExchangeView.h"

namespace velmora {

/// The section that turns diamonds into dollars or emeralds.
class ExchangeController : public Component {
public:
    /// What a diamond is worth, by currency code.
    void PopulateExchangeRates(const Json& exchangeRateData);

private:
    /// What the diamonds become.
    struct Goods;

    void OnCreate() override;
    void Buy(Ref<ExchangeView> exchangeView, const Goods& goods);
    static void OnBuyDone(const Json& answer, const ExchangeView& exchangeView, const Goods& goods);

    PIECE(ExchangeView, dollarsExchangeView);
    PIECE(ExchangeView, emeraldsExchangeView);
    PIECE(ExchangeDustView, dustExchangeView);
};

} // namespace velmora
