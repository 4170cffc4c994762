/*
 * Fills the popup for a contest place from the answer's "reward" object. Emeralds and place are
 * shown as they come, while the podium and coronet names go through two small lookups that turn
 * them into translation tags and an icon name.
 */
#include "notices/server/contests/PodiumWonInformPopup.h"

#include "core/pictures/IconsManager.h"
#include "core/state/AnswerReads.h"
#include "core/text/Translation.h"

namespace velmora {

namespace {

const char* ContestTag(std::string_view podium) {
    if (podium == "weekly") return "InformPopup_PodiumWon_Podium";
    if (podium == "monthly") return "InformPopup_PodiumWon_Catwalk";
    // Any name but the two above ends here, so an unknown podium still gets a title.
    return "InformPopup_PodiumWon_Apartment";
}

struct Coronet {
    const char* icon;
    const char* tag;
};

Coronet CoronetOf(std::string_view type) {
    if (type == "gold") return {"gold", "InformPopup_PodiumWon_GoldCoronet"};
    if (type == "silver") return {"silver", "InformPopup_PodiumWon_SilverCoronet"};
    // Icon and tag are chosen together, so picture and words agree even for an unknown type.
    return {"bronze", "InformPopup_PodiumWon_BronzeCoronet"};
}

} // namespace

REGISTER_COMPONENT(PodiumWonInformPopup);

void PodiumWonInformPopup::Fill(const Json& data) {
    const Json& reward = ObjectAt(data, "reward");
    Translation::SetText(txtReward, reward.At("emeralds").Text());
    Translation::SetText(txtPlace, reward.At("place").Text());
    Translation::SetTextByTag(txtPodiumType, ContestTag(reward.At("podium").Text()));

    const Coronet coronet = CoronetOf(reward.At("type").Text());
    Translation::SetTextByTag(txtCoronet, coronet.tag);
    imgCoronet->SetSprite(IconsManager::GetIconCrown(coronet.icon));
}

} // namespace velmora
