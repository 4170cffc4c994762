#pragma once

#include "events/daily_rewards/DailyRewardsCell.h"
#include "events/daily_rewards/DailyRewardsRequest.h"
#include "shell/panels/Receiver.h"

namespace velmora {

/// The login reward's days: those before today are done, and today's is claimed with a burst of stars. The server
/// has granted the reward already; claiming only closes the popup.
class DailyRewardsController : public Component, public Receiver<DailyRewardsRequest> {
public:
    void Receive(const DailyRewardsRequest& request) override;
    void PopulateRewardsInfo();
    void OnClaimButtonClicked();
    void OnInfoButtonClicked();
    void OnCloseInfoButtonClicked();
    void RemoveCrossPromoPopup();

    int today = 1;
    Callback<Vec2> spawnStarsPosition;

private:
    void OnCreate() override;
    DailyRewardsCell* CurrentCell() const;

    PIECE(Label, txtCurrentDay);
    PIECES(DailyRewardsCell, cells);
    PIECE(Node, infoBlock);
    PIECE(Button, btnInfo);
    PIECE(Button, btnCloseInfo);
    PIECE(BetweenAlpha, closingTween);
};

} // namespace velmora
