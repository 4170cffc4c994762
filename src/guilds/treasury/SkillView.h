/*
 * Declares a stats row that keeps its own data and its expansion flag but starts no animation
 * itself. SkillsController resizes the node, plays expandedFade, switches goExpanded and sets
 * isExpanded, which is why those members are public.
 */
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "guilds/treasury/ClubStats.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// One stat of the club in the stats panel: its level of 50 and, expanded, the next step's bonus and price.
class SkillView : public Component {
public:
    static constexpr const char* kTemplate = "Prefabs/Guilds/SkillView";
    static constexpr float NonMemberRightPadding = 20;
    static constexpr float MemberRightPadding = 50;

    void BindData(int myMemberRole);
    void Refresh(const GuildStatData& statData);
    void SetExpandedLook(float progress);

    // The stat type as a number, set by the first Refresh; ScrollTo picks its direction from it.
    int index = 0;
    // The data of the last Refresh; an improve request takes the property's name and the old value
    // from here.
    GuildStatData statData;
    // Changes only at the end of SkillsController::Resize, so during the movement it still tells
    // the state before it.
    bool isExpanded = false;
    // BindData clears it to make the next Refresh write the titles again.
    bool isViewLoaded = false;

    PIECE(Button, btnExpand);
    PIECE(Button, btnInfo);
    PIECE(Button, btnImprove);
    PIECE(Image, icon);
    PIECE(Node, goExpanded);
    PIECE(BetweenAlpha, expandedFade);
    PIECE(Node, expandArrow);

private:
    void ShowPrice(Label& label, Node& holder, const std::string& price);

    PIECE(Label, txtTitle);
    PIECE(Slider, sliderFill);
    PIECE(Label, txtSlider);
    PIECE(Label, txtBonusTitle);
    PIECE(Label, txtCurrent);
    PIECE(Label, txtNext);
    PIECE(Label, txtDollars);
    PIECE(Label, txtEmeralds);
    PIECE(Label, txtDiamonds);
    PIECE(Node, goDollars);
    PIECE(Node, goEmeralds);
    PIECE(Node, goDiamonds);
    PIECE(Node, rowContent);
};

} // namespace velmora
