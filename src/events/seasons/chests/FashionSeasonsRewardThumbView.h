/*
 * Declares the thumbnail for a single reward, which keeps a copy of the reward and draws from it.
 * PopulateData comes first, because the getters, the amounts and the reveal all rely on what it
 * stored.
 */
#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "events/seasons/records/FashionSeasonsRewardData.h"
#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {

/// One reward of a chest or a quest: as a preview of what a chest holds, or as what it gave.
class FashionSeasonsRewardThumbView : public Component {
public:
    // May be called again for another reward. A preview hides the amount and leaves a mystery item
    // unloaded.
    void PopulateData(const FashionSeasonsRewardData& data, bool preview);
    /// Uncovers the item that a mystery reward turned out to be.
    void PlayMysteryReveal();

    bool IsPreview() const { return isPreview; }
    ChestRewardType RewardType() const { return rewardData.type; }
    /// "5", "1.5k", or a range such as "10-90".
    std::string PreviewAmount() const;
    // Reads the raw record whatever the kind is, so it tells something just for energy rewards.
    std::string EnergyType() const { return rewardData.rawData.TryGetString("energy_type"); }

    FashionSeasonsRewardData rewardData;
    bool isPreview = false;
    // Ends in ": " for a preview of a kind that has an amount; clothes, for example, keep the
    // plain text.
    std::string tooltip;

    PIECE(Button, button);

private:
    void Clear();
    // Takes the whole reward record, not the item, and finds the item in it.
    void DrawItem(const Json& item, bool isMystery);
    void DrawResource();
    void DrawConsumable();
    void DrawEnergy();
    void DrawTalent();
    void DrawSprite(const SpritePtr& sprite, bool nativeSize);
    void ShowAmount();

    PIECE(ItemThumbView, itemThumbView);
    PIECE(Image, imgThumb);
    PIECE(Node, goAmount);
    PIECE(Label, txtAmount);
    PIECE(Label, txtMaxEnergy);
    // In order, the marks for a charisma bonus of 4, 5 and 6.
    PIECES(Node, goCharisma);
    OPTIONAL_PIECE(Animator, mysteryAnimator);
    OPTIONAL_PIECE(Node, goAppearEffect);
    // These sprites start out empty, and DrawSprite passes over one that was not set.
    PROPERTY(SpritePtr, pageantPassSprite, {});
    PROPERTY(SpritePtr, pictureSlotsSprite, {});
    PROPERTY(SpritePtr, albumSlotsSprite, {});
    PROPERTY(SpritePtr, outfitSlotsSprite, {});
    PROPERTY(SpritePtr, arenaEnergyRefillSprite, {});
    PROPERTY(SpritePtr, arenaEnergyMaxSprite, {});
    PROPERTY(SpritePtr, pageantEnergyRefillSprite, {});
    PROPERTY(SpritePtr, pageantEnergyMaxSprite, {});
    PROPERTY(SpritePtr, wheelSpinSprite, {});
    PROPERTY(SpritePtr, charismaSprite, {});
    PROPERTY(SpritePtr, interiorDesignerSprite, {});
    PROPERTY(SpritePtr, luckyLadySprite, {});
    PROPERTY(SpritePtr, mysteryItemSprite, {});
    PROPERTY(Color, MaxArenaEnergyTextOutline, Color::FromBytes(124, 20, 0));
    PROPERTY(Color, MaxBpEnergyTextOutline, Color::FromBytes(0, 85, 108));
    // Applied to the energy and talent pictures, which are drawn with nativeSize false.
    PROPERTY(Vec2, defaultThumbImageSize, Vec2(82, 82));
};

} // namespace velmora
