#pragma once

#include "core/net/TapGuard.h"
#include "store/boosters/ActivePeriod.h"
#include "store/boosters/OfferCard.h"
#include "store/talents/Talents.h"
#include "ui_kit/prices/PriceView.h"

namespace velmora {

/// One row of the talents panel, which buys its talent or extends it.
class TalentsView : public OfferCard {
public:
    void FillView(const Talents& shown);

private:
    void OnCreate() override;
    void BuyTalent();
    void BuyTalentDone(const Json& answer);
    Routine AnnounceStart();
    void OnStartedOrEnded();
    void NameAction();

    PIECE(ActivePeriod, activePeriod);
    PIECE(Label, txtName);
    PIECE(Label, txtDescription);
    PIECE(Label, duration);
    PIECE(PriceView, price);
    PIECE(Button, activateButton);
    PIECE(Label, txtAction);
    /// Each is tagged with its talent's id.
    PIECES(Node, talentArt);
    PIECE(Node, charismaBonus);
    PIECE(Label, txtCharismaBonus);
    Talents talent;
    TapGuard isButtonClicked;
};

} // namespace velmora
