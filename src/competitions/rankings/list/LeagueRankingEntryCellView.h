#pragma once

#include "competitions/rankings/records/PlayerRankingData.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/scroll/CellView.h"

namespace velmora {

class PictureView;
class RankingController;
class SmallGuildLogoFitter;

/// A row of a ranking: a lady with her rank, level, club and progress, or a club with its members and prestige.
/// Also her own row under the list, and the rows of the experience ranking and of the last winners.
class LeagueRankingEntryCellView : public CellView {
public:
    void PopulateEntry(const PlayerRankingData& data, RankingController* mainController);
    void PopulateGuildEntry(const PlayerRankingData& data, RankingController* mainController);
    /// Her own row shows no progress number.
    void SetAsMyLady();
    void SetBackground(bool isSelected);

    const PlayerRankingData& RankingData() const { return rankingData; }

private:
    void OnCreate() override;
    void OnRankingEntryClick();
    void SetGuildBackground();
    void ShowPosition();
    void ShowProgress(int64_t value, Node* icon);

    OPTIONAL_PIECE(Button, button);
    OPTIONAL_PIECE(Graphic, imgBackground);
    PIECE(Label, txtPosition);
    PIECE(Label, txtLevel);
    OPTIONAL_PIECE(Label, txtLadyName);
    OPTIONAL_PIECE(Node, goAvatar);
    OPTIONAL_PIECE(PictureView, rawAvatar);
    OPTIONAL_PIECE(Label, txtGuildName);
    PIECE(Node, goGuildLogo);
    PIECE(SmallGuildLogoFitter, smallLogoFitter);
    OPTIONAL_PIECE(Node, goMembers);
    OPTIONAL_PIECE(Label, txtMembersCount);
    PIECE(Node, goProgress);
    PIECE(Label, txtProgress);
    PIECE(Node, goArenaIcon);
    PIECE(Node, goPageantIcon);
    PIECE(Node, goPodiumStar);
    PIECE(Node, goExperienceIcon);
    OPTIONAL_PIECE(Node, goPrestigeIcon);
    PROPERTY(Color, defaultColor, Color::White());
    PROPERTY(Color, selectedColor, Color::FromBytes(248, 227, 246));

    PlayerRankingData rankingData;
    Ref<RankingController> rankingController;
    bool isGuildItem = false;
};

} // namespace velmora
