#include "party/planning/games/search/PartyPlanningStepOrderCake.h"

#include <cmath>

#include "core/net/Answers.h"

namespace velmora {

REGISTER_COMPONENT(PartyPlanningStepOrderCake);

const SearchGameTraits& PartyPlanningStepOrderCake::Traits() const {
    static const SearchGameTraits traits{
        .candidateCount = 10,
        .picturePath = CakeImagePath,
        .selectRoute = "party/planning/weddingcake/select",
        .tryRoute = "party/planning/weddingcake/try",
        .activeDataKey = "activeItem",
        .availableDataKey = "availableItem",
        .nameTag = "planning_weddingcake_cake",
        .isNameTagByKey = false,
        .infoTagPrefix = "planning_weddingcake_cake_description_",
        .descriptionTag = "planning_weddingcake_description",
        .doneDescriptionTag = "planning_weddingcake_description_completed",
        .searchDescriptionTag = "planning_weddingcake_description_search",
        .doneSearchDescriptionTag = "planning_weddingcake_description_search_completed",
    };
    return traits;
}

void PartyPlanningStepOrderCake::ReadPromotion(const Json& data) {
    promoPrice = data.TryGetInt("promoPrice");
    const Json& promotion = data["isPromoTry"];
    if (!promotion.IsObject()) return;
    isPromoTry = promotion["status"].Text() == "1";
    timeLeft = 0;
    if (!isPromoTry) timeLeft = promotion.TryGetInt("time_left");
    UpdatePriceDependantComponents();
}

// The price block changes only with a "time_left": the emerald icon stays until the server says when the next comes.
void PartyPlanningStepOrderCake::OnTryCounted(const Json& answer) {
    if (!IsRefusal(answer)) isPromoTry = false;
    if (!answer.Has("time_left") || isTimerActive) return;
    timeLeft = answer.TryGetInt("time_left");
    UpdatePriceDependantComponents();
}

void PartyPlanningStepOrderCake::UpdatePriceDependantComponents() {
    ShowPrice(isPromoTry);
    goTimer->SetActive(!isPromoTry);
    if (!isPromoTry && timeLeft != 0) StartTimer();
}

// The deadline outlives a hidden panel, so the count goes on where it would have been. The panel runs it, so that it
// goes on while the hire grid hides it too, and its end brings the next emerald try there.
void PartyPlanningStepOrderCake::StartTimer() {
    if (!isTimerActive) {
        if (timeLeft <= 0) return;
        timeLeft += Time::RealSinceStart();
        isTimerActive = true;
    }
    const double secondsLeft = timeLeft - Time::RealSinceStart();
    if (secondsLeft <= 0) return OnTimerEnd();
    txtTimer->StartCountdown(static_cast<int>(std::ceil(secondsLeft)), this,
                             {this, &PartyPlanningStepOrderCake::OnTimerEnd});
}

void PartyPlanningStepOrderCake::OnTimerEnd() {
    timeLeft = 0;
    isTimerActive = false;
    GetStepData();
}

void PartyPlanningStepOrderCake::OnEnable() {
    PartyPlanningSearchStep::OnEnable();
    if (isTimerActive) UpdatePriceDependantComponents();
}

} // namespace velmora
