/*
 * Checks store rules on plain values: the price before a discount, the pace of a held exchange
 * button, the progress bar of the diamond ladder and the two parts of a gift's tooltip.
 */
#include <gtest/gtest.h>

#include "store/currencies/ExchangeHold.h"
#include "store/vip_gifts/DiamondLadder.h"
#include "store/vip_gifts/VipGiftData.h"
#include "store/vip_shop/StorePrice.h"

namespace velmora {
namespace {

TEST(OldPrice, UndoesTheDiscountOrIsNotShown) {
    // The old price is the price divided by what the discount leaves: 1.01 at 60 percent is 1.01 /
    // 0.4 = 2.525, shown as 2.53. At 100 percent that would divide by zero, and above it the
    // result would be negative.
    const struct {
        const char* price;
        const char* percentage;
        const char* expected;
    } cases[] = {{"4.99", "50", "EUR 9.98"}, {"1.99", "75", "EUR 7.96"}, {"1.01", "60", "EUR 2.53"},
                 {"4.99", "100", "none"},    {"4.99", "120", "none"},    {"4.99", "0", "none"},
                 {"4.99", "", "none"},       {"", "50", "none"}};
    for (const auto& [price, percentage, expected] : cases) {
        StoreProduct product;
        product.localizedPrice = price;
        product.isoCurrencyCode = "EUR";
        EXPECT_EQ(OldPriceText(product, percentage).value_or("none"), expected) << price << " at " << percentage;
    }
}

TEST(ExchangeHold, SpeedsUpEveryTwoSeconds) {
    ExchangeHold hold(ExchangeHold::Direction::Increase, 1);
    // The step grows with the time held: 10 at first, 100 after two seconds and 1000 after four,
    // so 1 becomes 11, 111 and 1111.
    EXPECT_EQ(hold.Step(0.1, 5000), 11);
    EXPECT_EQ(hold.Step(2.1, 5000), 111);
    EXPECT_DOUBLE_EQ(hold.Delay(), 0.09);
    EXPECT_EQ(hold.Step(4.2, 5000), 1111);
}

TEST(ExchangeHold, StaysAtHerDiamondsHoweverLongItIsHeld) {
    for (const int diamonds : {120, INT32_MAX}) {
        ExchangeHold hold(ExchangeHold::Direction::Increase, 1);
        int shown = 1;
        for (double held = 0; held < 90; held += hold.Delay()) {
            const int next = hold.Step(held, diamonds);
            // Near INT32_MAX a plain sum would overflow before it could be limited; a wrapped,
            // smaller value would fail here.
            ASSERT_GE(next, shown);
            shown = next;
        }
        EXPECT_EQ(shown, diamonds);
    }
}

TEST(ExchangeHold, TakesOffATenthAtMost) {
    // A tenth of 1000 is 100, so the step of 10 fits. A tenth of 5 is less than one, so nothing
    // comes off.
    EXPECT_EQ(ExchangeHold(ExchangeHold::Direction::Decrease, 1000).Step(0.1, 5000), 990);
    EXPECT_EQ(ExchangeHold(ExchangeHold::Direction::Decrease, 5).Step(0.1, 5000), 5);
}

TEST(DiamondLadder, ScalesTheBarByTheNextReward) {
    const std::pair<int, float> cases[] = {{0, 0}, {200, 1 / 6.f}, {400, 0.5f}, {490, 0.7f}, {600, 1}, {9000, 1}};
    for (const auto& [spent, share] : cases) EXPECT_FLOAT_EQ(DiamondLadder::Progress(spent, {200, 400, 600}), share);
}

TEST(VipGiftItem, SplitsItsTooltipWhenItHasTwoParts) {
    // A bar with nothing behind it makes no second part, so "Pass|" stays whole as the header.
    const char* cases[][3] = {
        {"Pass | For the stage", "Pass", "For the stage"}, {"Pass", "Pass", ""}, {"Pass|", "Pass|", ""}};
    for (const auto& [tooltip, header, description] : cases) {
        const VipGiftItem item = VipGiftItem::Parse(Json::Object{{"tooltip", tooltip}});
        EXPECT_EQ(item.TooltipHeader, header);
        EXPECT_EQ(item.TooltipDescription, description);
    }
}

} // namespace

} // namespace velmora
