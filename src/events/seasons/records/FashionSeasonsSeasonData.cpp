/*
 * Builds a season from the top level of an answer and its nested "season_chests_data", with the
 * progress pair set through a method that can also be called alone later.
 */
#include "events/seasons/records/FashionSeasonsSeasonData.h"

namespace velmora {

FashionSeasonsSeasonData FashionSeasonsSeasonData::Parse(const Json& answer) {
    FashionSeasonsSeasonData season;
    season.isPremiumBought = answer.TryGetBool("is_premium_active");
    season.keys = answer.TryGetFloat("lady_progress");
    const Json& chests = answer["season_chests_data"];
    season.nextLevel = chests.TryGetInt("next_level");
    season.unclaimedFreeBonusChests = chests.TryGetInt("unclaimed_repeatable_count");
    season.unclaimedPremiumBonusChests = chests.TryGetInt("unclaimed_premium_repeatable_count");
    season.totalUnclaimedChests = chests.TryGetFloat("total_unclaimed_count");
    season.SetNextChestRequirements(chests["next_chest_requirements"]);
    return season;
}

// Replaces both numbers and nothing else, so nextLevel and the unclaimed counts have to be updated
// separately. A missing number becomes 0 and does not keep its earlier value.
void FashionSeasonsSeasonData::SetNextChestRequirements(const Json& requirements) {
    currentProgress = requirements.TryGetFloat("current_progress");
    nextChestProgress = requirements.TryGetFloat("next_chest_progress");
}

} // namespace velmora
