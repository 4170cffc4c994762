#pragma once

#include "party/planning/games/search/PartyPlanningSearchStep.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

/// The wedding cake's step: ten cakes to search. An emerald try comes back after a countdown that the server sets.
class PartyPlanningStepOrderCake : public PartyPlanningSearchStep {
public:
    static constexpr const char* CakeImagePath = "img/layout/party-center/weddings/st10/item{0}.png";

    /// Shows the try's price and, while the emerald try is away, the countdown to it.
    void UpdatePriceDependantComponents();

    /// Seconds to the next emerald try, until the countdown starts; then its end in real seconds since start.
    double timeLeft = 0;
    bool isTimerActive = false;

protected:
    const SearchGameTraits& Traits() const override;
    void ReadPromotion(const Json& data) override;
    void OnTryCounted(const Json& answer) override;
    void OnEnable() override;

private:
    void StartTimer();
    void OnTimerEnd();

    PIECE(Node, goTimer);
    PIECE(Timer, txtTimer);
};

} // namespace velmora
