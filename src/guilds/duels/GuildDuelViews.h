#pragma once

#include <array>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/ParticleSystem.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/pictures/SmallGuildLogoFitter.h"
#include "ui_kit/tooltips/TooltipController.h"

// The pieces of the duel replay: a side's stat bars, stars and result counter, the thrown product, and the side.

namespace velmora {

/// One stat bar of a duel member, scaled to her largest stat.
class GuildDuelProgressbarView : public Component {
public:
    void Refresh();
    void ChangeStatValue(int current, int max, float animationTime);
    void ChangeSliderValue(int valueToAdd, float animationTime);
    void ResetView();
    void OnSliderValueChange();

    int currentValue = 0;
    int maxValue = 0;

private:
    void OnCreate() override;

    PIECE(Label, styleValue);
    PIECE(Slider, styleSlider);
    PIECE(BetweenSlider, betweenSlider);
};

/// A stat's star, which flies from its bar to the side's result counter.
class GuildDuelStarView : public Component {
public:
    void Reveal(float animationTime);
    void FlyTo(Vec2 target, float animationTime);
    void Hide();
    void OnAnimationFinish();

private:
    void OnCreate() override;

    PIECE(BetweenGlobalPosition, betweenTransform);
    PIECE(BetweenRotation, betweenRotation);
    PIECE(BetweenScale, betweenScale);
    Vec2 startPlace;
    bool hasStartPlace = false;
};

/// A side's count of stars.
class GuildDuelResultView : public Component {
public:
    void AddValue(int addValue, float animationTime);
    void ResetView();

    int value = 0;
    PIECE(Node, starTarget);

private:
    PIECE(BetweenScale, starBetweenScale);
    PIECE(BetweenCount, textBetweenCount);
};

/// The tomato or egg in flight.
class GuildDuelThrownObjectView : public Component {
public:
    void PlayAnimation(Vec2 from, Vec2 to, const std::string& type, float animationTime);
    void OnAnimationFinish();
    void HideAll();

    std::string type;

private:
    void OnCreate() override;

    PIECE(Image, image);
    PIECE(Image, tomatoSprite);
    PIECE(Image, eggSprite);
    PIECE(ParticleSystem, tomatoParticles);
    PIECE(ParticleSystem, eggParticles);
    PIECE(BetweenGlobalPosition, betweenTransform);
};

/// One club's side of the replay: its logo, its current member and her six bars and stars.
class GuildDuelView : public Component {
public:
    void ShowClub(const GuildLogoData& big, const GuildLogoData& small, const std::string& name, int members);
    void ShowMember(const std::string& name, const std::string& tooltip, const std::map<std::string, int>& stats);
    void SetMembers(int members);
    void ResetView();
    void OnNameTextClick();
    void SetMemberTooltip(const std::string& text) { tooltipDescription = text; }

    GuildDuelProgressbarView& Bar(int index) const { return *progressbars.at(static_cast<size_t>(index)); }
    GuildDuelStarView& Star(int index) const { return *stars.at(static_cast<size_t>(index)); }

    int membersValue = 0;
    std::string tooltipDescription;

    PIECE(GuildDuelResultView, result);
    PIECE(Node, rectMembers);
    PIECE(Node, tomatoHitLocation);
    PIECES(GuildDuelProgressbarView, progressbars);
    PIECES(GuildDuelStarView, stars);
    OPTIONAL_PIECE(TooltipController, tooltip);

private:
    void OnCreate() override;

    PIECE(SmallGuildLogoFitter, guildLogo);
    PIECE(Label, txtClubName);
    PIECE(Label, txtHeader);
    PIECE(Button, btnLadyName);
    PIECE(Label, txtMembersCount);
    PIECE(Node, rectTrLadyName);
};

/// The rewards popup's content: won or lost, the prestige, and the trophy when there is one.
class GuildDuelRewardsView : public Component {
public:
    /// `trophy` is empty for a duel without one, or one whose picture the client lacks.
    void Show(bool isWin, const std::string& titleTag, const std::string& labelTag, const std::string& prestige,
              const SpritePtr& trophy);

    PIECE(Node, trophyReward);

private:
    PIECE(Node, winSprite);
    PIECE(Node, loseSprite);
    PIECE(Label, titleText);
    PIECE(Label, labelText);
    PIECE(Label, fame);
    PIECE(Image, trophyIcon);
};

} // namespace velmora
