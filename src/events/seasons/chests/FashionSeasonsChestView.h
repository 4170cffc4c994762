/*
 * Declares a chest view that keeps its own copy of the record, from which the getters answer and
 * the pictures are chosen. Optional pieces may be absent from a template, and the methods test
 * them before use; the plain pieces are used untested.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/ParticleSystem.h"
#include "events/seasons/records/ChestData.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// One chest of the ladder or of the day, drawn closed, reached, claimed or locked behind the pass.
class FashionSeasonsChestView : public Component {
public:
    void Populate(const ChestData& data);
    void SetSprites(const std::string& chestIconType);
    /// A closed premium chest that the keys reach opens once the pass is hers.
    void UpdatePremiumState(float seasonKeys, bool isPremiumBought);
    // Does nothing for a chest that is not a bonus chest.
    void UpdateBonusChestUnclaimedCount(int count, bool isPremiumBought);
    void StartAnimations();
    void StopAnimations();

    const std::string& Id() const { return chestData.id; }
    ChestType Type() const { return chestData.type; }
    int RequiredKeys() const { return chestData.requiredKeys; }
    bool IsBonusChest() const { return chestData.isBonusChest; }
    bool IsPastChest() const { return chestData.isPastChest; }
    bool HasMysteryItem() const { return chestData.hasMysteryItem; }
    // Refers into chestData, so a later Populate changes the list under whoever still holds it.
    const std::vector<FashionSeasonsRewardData>& Rewards() const { return chestData.rewardsData; }
    bool IsClosed() const { return chestData.IsClosed(); }
    bool IsReached() const { return chestData.IsReached(); }
    bool IsClaimed() const { return chestData.IsClaimed(); }
    void SetClosed(bool value);
    void SetReached(bool value);
    void SetClaimed(bool value);

    // Writing to this directly changes what the getters say but not what is drawn; the Set methods
    // do both.
    ChestData chestData;
    // Kept apart from the images because the claim popup reads these three, also for a day's
    // chest, whose own images do not take them.
    SpritePtr closedSprite;
    SpritePtr topSprite;
    SpritePtr bottomSprite;

    PIECE(Button, button);
    OPTIONAL_PIECE(Button, btnUnlock);
    OPTIONAL_PIECE(Button, btnClaim);

private:
    // Has to follow a change to chestData, or the nodes go on showing the old status.
    void ChangeState();
    bool KeysReachPremium() const;
    void StartClosedPremiumAnimation();

    PIECE(Image, imgClosed);
    PIECE(Image, imgHalfTop);
    PIECE(Image, imgHalfBottom);
    PIECE(Image, imgOpenedTop);
    PIECE(Image, imgOpenedBottom);
    PIECE(Node, goClosed);
    PIECE(Node, goHalfOpened);
    OPTIONAL_PIECE(Node, goHalfOpenedGreen);
    PIECE(Node, goOpened);
    OPTIONAL_PIECE(Node, goLock);
    PIECE(Node, goMysteryClosed);
    PIECE(Node, goMysteryHalfOpened);
    PIECE(Node, goMysteryOpened);
    OPTIONAL_PIECE(Node, goBonusCounter);
    OPTIONAL_PIECE(Label, txtBonusCounter);
    PIECE(Animator, reachedAnimator);
    OPTIONAL_PIECE(BetweenRotation, premiumRotation);
    OPTIONAL_PIECE(ParticleSystem, premiumStars);
};

} // namespace velmora
