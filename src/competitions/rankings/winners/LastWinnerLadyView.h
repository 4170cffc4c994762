/*
 * Declares the view that shows one winner's row and the scene pieces it is made of. PopulateView
 * is the single way to fill it, and LadyData hands back the stored row, which the scroller uses to
 * tell covers of different ladies apart. The frame is public because the scroller scales it and
 * draws it on top.
 */
#pragma once

#include "competitions/rankings/leagues/LeaguesPanelRewardItem.h"
#include "competitions/rankings/records/PlayerRankingData.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace velmora {

class PictureView;
class RankingController;

/// A winner of the last season as a magazine's cover: her figure, her place, her reward or statue, and her wins as
/// a row of digits.
class LastWinnerLadyView : public Component {
public:
    void PopulateView(const PlayerRankingData& data, RankingController* controller);
    const PlayerRankingData& LadyData() const { return ladyData; }

    PIECE(Node, frameContainer);

private:
    void OnCreate() override;
    void SetDefaultView();
    void UpdateType();
    void UpdatePosition();
    void UpdateReward();
    void UpdateProgress();
    void OnMagazineClick();

    PIECE(Button, button);
    PIECE(Graphic, imgBackground);
    PIECE(Node, goArenaTitle);
    PIECE(Node, goPageantTitle);
    PIECE(Node, goPodiumTitle);
    PIECE(Label, txtWinner);
    // Indexed by place, with 0 for the first; a place past the end of the list shows no badge.
    PIECES(Node, goPlaceBadges);
    PIECE(LeaguesPanelRewardItem, reward);
    PIECES(Node, goStatues);
    PIECE(PictureView, rawLadyImage);
    PIECE(Label, txtLadyName);
    PIECE(Image, imgArenaIcon);
    PIECE(Image, imgPageantCrown);
    PIECE(Image, imgPodiumStar);
    PIECE(Node, goProgressContainer);
    PIECE(Node, progressNumberBox);
    PROPERTY(Color, arenaBackground, {});
    PROPERTY(Color, pageantBackground, {});
    PROPERTY(Color, podiumBackground, {});
    PROPERTY(Color, NormalRewardTextColor, Color::FromBytes(146, 38, 203));
    PROPERTY(std::vector<Color>, colorPlaceText, {});
    // Text colours by place for types other than "2", which takes `colorPlaceText`.
    PROPERTY(std::vector<Color>, colorPlaceDarkText, {});
    PROPERTY(std::vector<Color>, colorPlace, {});

    PlayerRankingData ladyData;
    // May be null; covers of types "1" and "2" then show no reward.
    Ref<RankingController> mainController;
    // Starts with `progressNumberBox` itself, followed by its copies; it grows but never shrinks.
    std::vector<Ref<Node>> progressNumberBoxes;
};

} // namespace velmora
