#pragma once

#include <array>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "guilds/talents/GuildTalentData.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

/// One talent of the club: its texts and prices, its countdown while it runs or rests, and its details.
class GuildTalentView : public Component {
public:
    static constexpr const char* kTemplate = "Prefabs/Guilds/TalentView";

    void Set(const GuildTalentData& data);
    void ClickTalent();
    void ResetTalent();
    void SetActivateButtonActive(bool isActive);
    void SwitchActivateButtonEnable(bool enabled);
    void SetActivatedFrame(bool isActive);
    void SetTalentIcon(const SpritePtr& sprite);
    const std::string& TalentId() const { return currentData.talentId; }

    GuildTalentData currentData;
    bool isClicked = false;
    /// What the end of either countdown does: the page asks for the list again.
    Action OnTimerFinishAction;

    PIECE(Button, btnDetails);
    PIECE(Button, btnActivate);

private:
    void OnCreate() override;
    void ShowPrice(Node* group, Label* label, int price);
    void OnTimerFinish();

    PIECE(Label, txtName);
    PIECE(Label, txtReward);
    PIECE(Label, txtDescription);
    PIECE(Label, txtDuration);
    PIECE(Timer, activeTimer);
    PIECE(Timer, cooldownTimer);
    PIECE(Node, goPrices);
    PIECE(Node, goNextPrices);
    PIECE(Node, goCooldownTimer);
    PIECE(Node, goActiveTimer);
    PIECE(Node, goActiveFrame);
    PIECE(Node, goDetails);
    PIECE(Node, card);
    PIECE(Image, icon);
    PIECE(BetweenAlpha, appearFade);
    PIECES(Node, priceGroups);
    PIECES(Label, priceLabels);
    PROPERTY(Color, DefaultTitleColor, Color::FromBytes(114, 30, 122));
    PROPERTY(Color, ClickedTalentTitleColor, Color::White());
};

} // namespace velmora
