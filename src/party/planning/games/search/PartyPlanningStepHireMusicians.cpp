/*
 * Gives the shared search step its musicians' routes, texts and candidate count, and switches the
 * price between emeralds and diamonds. The step's data sets the offer through ReadPromotion, and
 * the answer to a try can end it through OnTryCounted, so isPromoTry carries the state from one
 * answer to the next.
 */
#include "party/planning/games/search/PartyPlanningStepHireMusicians.h"

#include "core/net/Answers.h"

namespace velmora {

REGISTER_COMPONENT(PartyPlanningStepHireMusicians);

const SearchGameTraits& PartyPlanningStepHireMusicians::Traits() const {
    static const SearchGameTraits traits{
        .candidateCount = 6,
        .picturePath = MusicianImagePath,
        .selectRoute = "party/planning/music/select",
        .tryRoute = "party/planning/music/try",
        .activeDataKey = "activeMusic",
        .availableDataKey = "availableMusic",
        .nameTag = "planning_music_musician_",
        .infoTagPrefix = "planning_music_musician_description_",
        .descriptionTag = "planning_music_description",
        .doneDescriptionTag = "planning_music_description_completed",
        .searchDescriptionTag = "planning_music_description_search",
        .doneSearchDescriptionTag = "planning_music_description_search_completed",
    };
    return traits;
}

void PartyPlanningStepHireMusicians::ReadPromotion(const Json& data) {
    isPromoTry = data.TryGetBool("isPromoTry");
    // Without an offer, promoPrice keeps its former value and only the flag changes.
    if (isPromoTry) promoPrice = data.TryGetInt("promoPrice");
    ShowPrice(isPromoTry);
}

// Any try that the server counted spends the emerald offer, and the price turns to diamonds at once.
void PartyPlanningStepHireMusicians::OnTryCounted(const Json& answer) {
    // A refused try returns before the flag is touched, so the offer stays.
    if (IsRefusal(answer)) return;
    isPromoTry = false;
    ShowPrice(false);
}

} // namespace velmora
