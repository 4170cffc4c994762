#pragma once

#include "party/planning/games/search/PartyPlanningSearchStep.h"

namespace velmora {

/// The musicians' step: six bands to search, and a first try in emeralds while the server offers it.
class PartyPlanningStepHireMusicians : public PartyPlanningSearchStep {
public:
    static constexpr const char* MusicianImagePath = "img/layout/party-center/music{0}.png";

    bool IsFreeTry() const { return isPromoTry; }

protected:
    const SearchGameTraits& Traits() const override;
    void ReadPromotion(const Json& data) override;
    void OnTryCounted(const Json& answer) override;
};

} // namespace velmora
