#pragma once

#include "competitions/pageant/records/BeautyPageantData.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/scroll/CellView.h"
#include "ui_kit/pictures/SmallGuildLogoFitter.h"

namespace velmora {

class BeautyPageantScrollerPanel;

/// A row of her pageant history: the lady of the duel, its reward, and what she can do with it.
class BeautyPageantScrollerCellView : public CellView {
public:
    void Set(BeautyPageantDataPtr record, BeautyPageantScrollerPanel* panel);
    static void SetBlackFridayText(Label& text);
    const BeautyPageantDataPtr& CurrentData() const { return currentData; }
    float Height() const { return node->Size().y; }
    /// Whether the avatar on the row is that of the row's record.
    bool ShowsAvatarOf(const std::string& duelId) const { return avatarDuelId == duelId; }

    PIECE(Button, goButtonCollect);
    PIECE(Button, goButtonWaiting);
    PIECE(Button, goButtonView);
    PIECE(Node, goThumbsUp);
    PIECE(Node, goThumbsDown);
    PIECE(Node, goSandClock);
    PIECE(Label, txtLadyName);
    PIECE(Image, rawImgLadyAvatar);

private:
    void OnCreate() override;
    void ShowGuild(const DuelLadyData& lady);
    void LoadAvatar(const std::string& url);

    PIECE(Button, button);
    PIECE(Label, txtLadyLevel);
    PIECE(Label, txtGuildName);
    PIECE(Node, trGuildContainer);
    PIECE(SmallGuildLogoFitter, smallGuildLogoFitter);
    PIECE(Label, txtDollarsRewardAmount);
    PIECE(Label, txtKeysRewardAmount);

    BeautyPageantDataPtr currentData;
    Ref<BeautyPageantScrollerPanel> panel;
    std::string avatarDuelId;
};

} // namespace velmora
