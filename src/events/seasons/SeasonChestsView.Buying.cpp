/*
 * Claims season chests, unlocks the premium pass and buys keys, then brings the loaded season and
 * its views up to date without a new load. The two requests sent here take the player's data first
 * and touch the view only if it still exists. Both hold the panel's guard and are dropped while
 * another request is pending. The pass goes through PaymentsManager instead, which calls
 * OnPremiumUnlocked.
 */
#include "events/seasons/SeasonChestsView.h"

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/ports/Signals.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "events/seasons/SeasonLadder.h"
#include "events/seasons/chests/FashionSeasonsClaimPopup.h"
#include "shell/GUIManager.h"
#include "store/purchases/PaymentsManager.h"
#include "ui_kit/prices/SpendingPrompt.h"

// Claiming a chest, the premium pass and keys for diamonds: what the season's chests cost or give. The loading, the
// keys' slider and the help are in SeasonChestsView.cpp.

namespace velmora {
namespace {

/// What a claim or a purchase changes in the whole game, whether or not the panel is still open.
void TakePlayerData(const Json& answer) {
    // The data is parsed first, because the HUD and the listeners to the signal are refreshed from
    // it.
    PlayerData.Parse(answer["lady_stats"]);
    GUIManager::instance->PopulateHud();
    Ports::onHomeNotificationsChanged();
}

const Json& SeasonOfStats(const Json& answer) {
    return answer["lady_stats"]["fashion_season_data"];
}

} // namespace

// Chests

void SeasonChestsView::OnClickSeasonChest(FashionSeasonsChestView& chest) {
    if (chest.IsReached()) {
        // A past season's chest is claimed by its own button.
        if (!chest.IsPastChest()) OnClaimSeasonChest(chest);
        return;
    }
    // All the rewards are previewed here, whereas a daily chest shows only its first.
    Panel().ShowRewardsPreview(chest.Rewards());
}

void SeasonChestsView::OnClaimSeasonChest(FashionSeasonsChestView& chest) {
    // Claims also come from a past chest's own button, so the guard is checked here and not in
    // OnClickSeasonChest.
    if (Panel().IsWaitingRequest()) return;
    const Ref<FashionSeasonsChestView> view = &chest;
    WebCom::instance->Request(
        Forever(), "battlepass/season/chest/claim",
        {{"chest_id", chest.Id()}, {"is_previous", chest.IsPastChest() ? "True" : "False"}},
        [view, self = Ref(this)](const Json& answer) {
            if (!answer.IsObject() || answer.Size() == 0) return;
            if (IsRefusal(answer)) return ShowMessage(answer);
            TakePlayerData(answer);
            // The chest may be gone by now although the view remains, so both are checked.
            if (self && view) self->OnClaimSeasonChestDone(answer, view);
        },
        Panel().Waiting());
}

void SeasonChestsView::OnClaimSeasonChestDone(const Json& answer, Ref<FashionSeasonsChestView> chest) {
    FashionSeasonsController& panel = Panel();
    // The record of the chest's season must be loaded, as it is used without a check. It is taken
    // by reference, so the counts below change in the panel's own data.
    auto& season = chest->IsPastChest() ? *panel.pastSeasonData : *panel.currentSeasonData;
    if (chest->IsBonusChest()) {
        // One bonus chest stands for several unclaimed ones, so it is counted down and not marked
        // as claimed: 3 becomes 2, and 0 stays 0.
        int& count =
            chest->Type() == ChestType::Premium ? season.unclaimedPremiumBonusChests : season.unclaimedFreeBonusChests;
        count = std::max(0, count - 1);
        chest->UpdateBonusChestUnclaimedCount(count, season.isPremiumBought);
    } else {
        chest->SetClaimed(true);
    }
    season.totalUnclaimedChests -= 1;
    if (chest->IsPastChest()) {
        txtPastCount->SetText(SeasonLadder::Decimal(season.totalUnclaimedChests));
        // The past season's panel goes away with its last unclaimed chest.
        if (season.totalUnclaimedChests <= 0) pastPanel->SetActive(false);
    }

    // Each warning ends with a line break, and an answer without a list of them gives an empty
    // text.
    std::string warning;
    for (const Json& line : answer["warnings"].IsList() ? answer["warnings"].Items() : Json::List{})
        warning += line.Text() + "\n";
    panel.ClaimPopup().Show(*chest, answer["rewards"], warning);
    panel.UpdateTabBadges();
}

// The pass

void SeasonChestsView::OpenBuyPremiumPopup() {
    PaymentsManager* payments = PaymentsManager::instance;
    // The price is filled in once. The flag is set only after the pack was found, so a failed
    // attempt is tried afresh at the next tap.
    if (!isBuyPremiumPopupSet) {
        if (payments && !payments->IsInitialized()) payments->Init();
        if (!payments || !payments->GetFashionSeasonsPremiumPack()) {
            GUIManager::instance->ShowErrorPopup(Translate("payments_initialize_fail"));
            return;
        }
        txtPremiumPrice->SetText(payments->PriceText("fashion_seasons"));
        isBuyPremiumPopupSet = true;
    }
    buyPremiumPopup->Show();
}

void SeasonChestsView::OnBuyPremium() {
    PaymentsManager::instance->PurchaseFashionSeasonsPremium({this, &SeasonChestsView::OnPremiumUnlocked});
}

void SeasonChestsView::OnPremiumUnlocked() {
    FashionSeasonsSeasonData& season = *Panel().currentSeasonData;
    // The purchase is noted both in the season's record, which the chests' checks read through the
    // panel, and in StaticData.
    season.isPremiumBought = true;
    StaticData.isPremiumBought = true;
    btnBuyPremium->SetActive(false);
    for (const Ref<FashionSeasonsChestRow>& row : currentSeasonChestRows)
        row->premiumChest->UpdatePremiumState(season.keys, true);
    // The bonus row may not exist, so it is updated separately from the others, with its count and
    // not with the season's keys.
    if (bonusChestRow)
        bonusChestRow->premiumChest->UpdateBonusChestUnclaimedCount(season.unclaimedPremiumBonusChests, true);
    buyPremiumPopup->Hide();
    RestartSeasonChestsAnimations();
}

// Keys for diamonds

void SeasonChestsView::OnBuyKeys() {
    const Price price{Resource::Diamonds, getKeysPrice};
    // The keys' popup gives way to the top-up, so that she comes back to her chests after it.
    if (!price.IsAffordable()) getKeysPopup->Hide();
    // Nothing is sent from here: SendBuyKeys is handed over as the step that follows payment.
    PayOrTopUp(price, Tests::Diamonds, {this, &SeasonChestsView::SendBuyKeys});
}

void SeasonChestsView::SendBuyKeys() {
    // The check stands here, right before the request, since another one may have begun after the
    // tap on the button.
    if (Panel().IsWaitingRequest()) return;
    WebCom::instance->Request(
        Forever(), "battlepass/season/buykeys", {},
        [self = Ref(this)](const Json& answer) {
            if (!answer.IsObject() || answer.Size() == 0) return;
            if (IsRefusal(answer)) return ShowMessage(answer);
            TakePlayerData(answer);
            if (self) self->OnBuyKeysDone(answer);
        },
        Panel().Waiting());
}

void SeasonChestsView::OnBuyKeysDone(const Json& answer) {
    const Json& season = SeasonOfStats(answer);
    // The popup closes only after a successful purchase; a refusal leaves it as it was.
    getKeysPopup->Hide();
    SetNextChestRequirements(season["season_chests_data"]["next_chest_requirements"]);
    SetSeasonsKeysAmount(season.TryGetFloat("lady_progress", -1));
    Panel().UpdateTabBadges();
}

} // namespace velmora
