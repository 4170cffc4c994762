#pragma once

#include <vector>

#include "engine/ui/graphics/Image.h"
#include "notices/server/Notice.h"
#include "ui_kit/indicators/RewardChip.h"

namespace velmora {

/// How the lady finished in her league or on its podium. It receives the whole answer.
class LeagueWonInformPopup : public Notice {
private:
    void Fill(const Json& answer) override;
    void ShowRewards(const Json& rewards);
    void ShowPodium(int place);
    void ShowLeague(const Json& data, int place, bool hasWon);

    PIECE(Label, txtDescription);
    PIECE(Image, imgCrown);
    PIECE(Node, trophyMask);
    PIECE(Image, imgTrophy);
    PIECE(Image, imgStar);
    PIECE(Graphic, trophyGlow);
    PIECE(Node, rewardsBox);
    PIECE(RewardChip, emeraldRibbon);
    PIECE(RewardChip, diamondRibbon);
    PIECE(RewardChip, dollarRibbon);
    // From the first place on.
    PROPERTY(std::vector<SpritePtr>, podiumTrophies, {});
    PROPERTY(std::vector<SpritePtr>, podiumStars, {});
    PROPERTY(std::vector<Color>, podiumBackgroundColors, {});
};

} // namespace velmora
