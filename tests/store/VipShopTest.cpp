/*
 * Opens the VIP shop with a loyalty card marked as held and answers that the player has none,
 * which must clear the flag in the shared player data.
 */
#include "StoreTest.h"
#include "shell/GUIManager.h"
#include "store/vip_shop/VIPShop.h"

namespace velmora {
namespace {

using VipShopTest = StoreTest;

TEST_F(VipShopTest, ForgetsALoyaltyCardThatIsNoLongerHeld) {
    PlayerData.isLoyaltyCardAvailable = true;
    GUIManager::instance->OnVipShopClick(VIPShop::VipGiftsTabIndex);
    Answer("vipshop/get/loyaltycards", R"({"status":"1","cards":[]})");
    Answer("vipshop/get/player/loyaltycard", R"({"status":"1","bought_credits":"0","player_card":false})");
    EXPECT_FALSE(PlayerData.isLoyaltyCardAvailable);
}

} // namespace

} // namespace velmora
