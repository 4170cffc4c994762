/*
 * Fills the notice from the whole answer: rewards first, then one of two layouts chosen by type. A
 * podium place shows a trophy and star picked by place; any other type shows the crown of the
 * league's group.
 */
#include "notices/server/contests/LeagueWonInformPopup.h"

#include "core/pictures/IconsManager.h"
#include "core/state/AnswerReads.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"

namespace velmora {

namespace {

constexpr int kLeagueWon = 15;
constexpr int kPodiumPlace = 16;

} // namespace

REGISTER_COMPONENT(LeagueWonInformPopup);

void LeagueWonInformPopup::Fill(const Json& answer) {
    const Json& data = ObjectAt(answer, "data");
    ShowRewards(data["rewards"]);

    const int type = answer.TryGetInt("type");
    const int place = data.TryGetInt("place");
    imgCrown->SetActive(type != kPodiumPlace);
    trophyMask->SetActive(type == kPodiumPlace);
    // A type that is neither of the two constants still takes the league layout, with the text for
    // no rewards.
    type == kPodiumPlace ? ShowPodium(place) : ShowLeague(data, place, type == kLeagueWon);
}

void LeagueWonInformPopup::ShowRewards(const Json& rewards) {
    rewardsBox->SetActive(rewards.Size() > 0);
    for (const Json& reward : rewards.Items()) {
        const std::string type = reward.At("type").Text();
        const std::string amount = Utilities::FormatNumbers(reward.TryGetLong("amount"), true, true);
        // Other reward types are passed over, though the box stays visible for them.
        if (type == "emeralds") emeraldRibbon->Show(amount);
        if (type == "credits") diamondRibbon->Show(amount);
        if (type == "dollars") dollarRibbon->Show(amount);
    }
}

void LeagueWonInformPopup::ShowPodium(int place) {
    // Places count from 1 and the lists from 0, so place 3 takes index 2. Place 0 would wrap to
    // the largest size_t, beyond any list.
    const size_t index = static_cast<size_t>(place) - 1;
    imgTrophy->SetSprite(podiumTrophies.at(index));
    imgStar->SetSprite(podiumStars.at(index));
    trophyGlow->SetColor(podiumBackgroundColors.at(index));
    Translation::SetText(txtDescription, Translate("login_popup_podium_won", place));
}

void LeagueWonInformPopup::ShowLeague(const Json& data, int place, bool hasWon) {
    const std::string group = data.At("reward_group_name").Text();
    // A league type other than "1" is taken for the pageant.
    const char* contest = data.At("leagueType").Text() == "1" ? "contest_name_arena" : "contest_name_beauty_pageant";
    const char* tag = hasWon ? "login_popup_league_won" : "login_popup_league_won_no_rewards";
    imgCrown->SetSprite(IconsManager::GetIconCrown(group));
    Translation::SetText(txtDescription, Translate(tag, place, Translate("league_group_" + group), Translate(contest)));
}

} // namespace velmora
