#pragma once

#include "engine/ui/controls/Button.h"
#include "guilds/duels/AttackInfoController.h"
#include "guilds/duels/ChallengeGuildController.h"
#include "guilds/duels/DefenceInfoController.h"
#include "guilds/duels/GuildDuelController.h"
#include "guilds/hub/DuelState.h"
#include "guilds/photobook/PhotoBookController.h"
#include "guilds/treasury/BuyProductsController.h"
#include "guilds/treasury/DonationsController.h"
#include "guilds/treasury/SkillsController.h"

namespace velmora {

class GuildsController;

/// What the club owns and does besides its members: the treasury, the duel items, the stats and talents, the photo
/// book and the duels. It binds those panels to the hub, opens them from the hall and the round menu, and passes
/// them the club room's news.
class ClubWorks : public Component {
public:
    PIECE(DonationsController, donationsController);
    PIECE(BuyProductsController, buyProductsController);
    PIECE(SkillsController, skillsController);
    PIECE(PhotoBookController, photoBookController);
    PIECE(ChallengeGuildController, challengeGuildController);
    PIECE(AttackInfoController, attackInfoController);
    PIECE(DefenceInfoController, defenceInfoController);
    PIECE(GuildDuelController, guildDuelController);

private:
    void OnStarted() override;
    void WirePlaces(GuildsController& hub);
    void WireMenu(GuildsController& hub);
    void BindPanels();
    void OnDuelStateRead(const DuelStateRead& read);
    void OnStatsUpdated();
    void OnMembersUpdated();

    Ref<GuildsController> hub;
};

} // namespace velmora
