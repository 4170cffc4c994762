#include "events/seasons/chests/FashionSeasonsRewardThumbView.h"

#include "core/pictures/IconsManager.h"
#include "core/text/GameColors.h"
#include "core/text/Utilities.h"

namespace velmora {
namespace {

using enum ChestRewardType;

bool IsOneOf(ChestRewardType type, std::initializer_list<ChestRewardType> kinds) {
    return std::ranges::find(kinds, type) != kinds.end();
}

/// The record's own colour, else the item's, else the item's default.
int ColorId(const Json& record, const Json& item) {
    // Goes by whether the key is there, not by its value: a record colour of 0 wins over an item
    // colour of 5.
    for (const Json* source : {&record, &item})
        if (source->Has("color")) return source->TryGetInt("color");
    return item.TryGetInt("default_color");
}

/// A mystery reward reveals the item of its first reward, else its own.
const Json& RevealedItem(const Json& record) {
    // The result can refer into the record, so the record must outlive it.
    const Json& rewards = record["reward"];
    if (rewards.IsList() && !rewards.Items().empty()) return rewards.Items()[0]["item"];
    return record["item"];
}

} // namespace

REGISTER_COMPONENT(FashionSeasonsRewardThumbView);

std::string FashionSeasonsRewardThumbView::PreviewAmount() const {
    if (!rewardData.hasEdgeAmounts) return Utilities::FormatNumbers(rewardData.amount, true);
    const int max = rewardData.maxAmount;
    // Both ends are excluded: a maximum of 250000 asks for the shortened minimum, while 100000 or
    // 1000000 does not.
    const bool abbreviateMin = max > 100000 && max < 1000000;
    return Utilities::FormatNumbers(rewardData.minAmount, true, abbreviateMin) + "-" +
           Utilities::FormatNumbers(max, true);
}

// Thumbnails are filled again and again, so whatever a kind does not switch on must be off before
// it is drawn. Colour and scale go back to their defaults too.
void FashionSeasonsRewardThumbView::Clear() {
    imgThumb->SetActive(false);
    goAmount->SetActive(false);
    for (const Ref<Node>& mark : goCharisma) mark->SetActive(false);
    txtMaxEnergy->SetActive(false);
    itemThumbView->ToggleRawImage(false);
    imgThumb->SetColor(Color::White());
    imgThumb->node->SetScale(1);
    itemThumbView->ToggleColorCorner(false);
    itemThumbView->ToggleFashionPoints(false);
    // A kind without a picture leaves the thumbnail empty rather than loading.
    itemThumbView->ToggleLoadingCircle(false);
    if (mysteryAnimator) mysteryAnimator->SetEnabled(false);
    if (goAppearEffect) goAppearEffect->SetActive(false);
}

void FashionSeasonsRewardThumbView::PopulateData(const FashionSeasonsRewardData& data, bool preview) {
    Clear();
    isPreview = preview;
    // Stored before any drawing, because the drawing methods read the kind and the amount from
    // rewardData.
    rewardData = data;
    // Starts again from the record's text, since ShowAmount adds to it in a preview and the
    // additions would otherwise pile up.
    tooltip = data.tooltip;
    const Json& record = data.rawData;
    const ChestRewardType type = data.type;
    if (IsOneOf(type, {Clothes, ApartmentItem, PetClothes, Appearance})) {
        DrawItem(record, false);
    } else if (IsOneOf(type, {Emeralds, Dollars, PageantPasses, Diamonds, FashionPoints, PageantDollarsReward})) {
        DrawResource();
    } else if (IsOneOf(type, {PictureSlots, AlbumSlots, OutfitSlots, FreeWheelSpin, MaxEnergy, Talent, EnergyFill})) {
        DrawConsumable();
    } else if (type == RandomItem) {
        // Here the picture's name sits inside "item"; for a car, background or pet it sits on the
        // record itself.
        itemThumbView->Load(record["item"].TryGetString("thumb"));
        ShowAmount();
    } else if (IsOneOf(type, {Car, Background, Pet})) {
        itemThumbView->Load(record.TryGetString("thumb"));
    } else if (type == RandomCollectionItem) {
        itemThumbView->SetUpItemThumb();
        DrawSprite(mysteryItemSprite, true);
        itemThumbView->ToggleLoadingCircle(false);
        // A preview does not load the item, so it keeps to the mystery picture.
        if (!isPreview) DrawItem(record, true);
    }
    // Any other kind (the boyfriend's clothes, the season's own keys) has no picture here.
}

void FashionSeasonsRewardThumbView::DrawItem(const Json& record, bool isMystery) {
    const Json& item = isMystery ? RevealedItem(record) : record["item"];
    // Without an item to reveal, the mystery picture stays as it is.
    if (isMystery && !item.IsObject()) return;
    const int colorId = isMystery && record.Has("color") ? record.TryGetInt("color") : ColorId(record, item);
    itemThumbView->Load(item.TryGetString("thumb"),
                        rewardData.type == Appearance ? ThumbTypes::Appearance : ThumbTypes::Item);
    // Colour 0 means no corner. A mystery item gets its colour applied, but the corner stays
    // hidden.
    if (colorId != 0) itemThumbView->ApplyItemColorCorner(GameColors::GetAt("clothes", colorId));
    itemThumbView->ToggleColorCorner(colorId != 0 && !isMystery);
    itemThumbView->UpdateFashionPoints(item.TryGetString("fashion_points"));
    // The reveal uncovers the item; until then the mystery's picture stands.
    if (isMystery) {
        itemThumbView->ToggleFashionPoints(false);
        itemThumbView->ToggleRawImage(false);
    }
}

void FashionSeasonsRewardThumbView::DrawResource() {
    itemThumbView->SetUpResourceThumb();
    const ChestRewardType type = rewardData.type;
    if (type == PageantPasses) {
        DrawSprite(pageantPassSprite, true);
    } else {
        // Dollars and PageantDollarsReward both fall through to the "Dollars" icon.
        const char* icon = type == Emeralds        ? "Emerald"
                           : type == Diamonds      ? "Diamonds"
                           : type == FashionPoints ? "FashionPoints"
                                                   : "Dollars";
        DrawSprite(IconsManager::GetIcon(icon), true);
    }
    ShowAmount();
    itemThumbView->ToggleLoadingCircle(false);
}

void FashionSeasonsRewardThumbView::DrawConsumable() {
    itemThumbView->SetUpConsumableThumb();
    // These are the same seven kinds that PopulateData sends here, so the default is not reached
    // from there.
    switch (rewardData.type) {
        case PictureSlots: DrawSprite(pictureSlotsSprite, true); break;
        case AlbumSlots: DrawSprite(albumSlotsSprite, true); break;
        case OutfitSlots: DrawSprite(outfitSlotsSprite, true); break;
        case FreeWheelSpin: DrawSprite(wheelSpinSprite, true); break;
        case MaxEnergy:
        case EnergyFill: DrawEnergy(); break;
        case Talent: DrawTalent(); break;
        default: break;
    }
    ShowAmount();
    itemThumbView->ToggleLoadingCircle(false);
}

void FashionSeasonsRewardThumbView::DrawEnergy() {
    const Json& kind = rewardData.rawData["energy_type"];
    // With no energy type there is no picture, but DrawConsumable still goes on to the amount.
    if (kind.IsAbsent()) return;
    // "1" is the arena and any other value the pageant. MaxEnergy with "1" shows the arena's
    // maximum sprite and the label; EnergyFill with "2" shows the pageant's refill sprite without
    // it.
    const bool isArena = kind.Text() == "1";
    const bool isMax = rewardData.type == MaxEnergy;
    const SpritePtr& sprite = isArena ? (isMax ? arenaEnergyMaxSprite : arenaEnergyRefillSprite)
                                      : (isMax ? pageantEnergyMaxSprite : pageantEnergyRefillSprite);
    DrawSprite(sprite, false);
    txtMaxEnergy->SetOutlineColor(isArena ? MaxArenaEnergyTextOutline : MaxBpEnergyTextOutline);
    txtMaxEnergy->SetActive(isMax);
}

void FashionSeasonsRewardThumbView::DrawTalent() {
    const std::string talent = rewardData.rawData.TryGetString("talent_id");
    if (talent == "1") {
        DrawSprite(charismaSprite, false);
        const std::string bonus = rewardData.rawData["bonus"].TryGetString("max_bonus_value");
        // Bonuses 4, 5 and 6 map to marks 0, 1 and 2, so "5" lights goCharisma[1]. Another value
        // lights none, and a missing mark is skipped.
        for (int mark = 4; mark <= 6; ++mark)
            if (bonus == std::to_string(mark) && mark - 4 < std::ssize(goCharisma))
                goCharisma[mark - 4]->SetActive(true);
    } else if (talent == "2") {
        DrawSprite(interiorDesignerSprite, false);
    } else if (talent == "3") {
        DrawSprite(luckyLadySprite, false);
    }
}

void FashionSeasonsRewardThumbView::DrawSprite(const SpritePtr& sprite, bool nativeSize) {
    // An unset sprite leaves the picture hidden, as Clear left it.
    if (!sprite) return;
    imgThumb->SetSprite(sprite);
    imgThumb->SetActive(true);
    // The picture keeps its shape within the thumbnail either way; the template sizes it.
    if (!nativeSize) imgThumb->node->SetSizeDelta(defaultThumbImageSize);
}

void FashionSeasonsRewardThumbView::ShowAmount() {
    if (isPreview) {
        goAmount->SetActive(false);
        // A preview hides the amount and ends the tooltip for a value to follow: "Dollars" becomes
        // "Dollars: ".
        tooltip += ": ";
        return;
    }
    txtAmount->SetText(Utilities::FormatNumbers(rewardData.amount, true));
    goAmount->SetActive(true);
}

void FashionSeasonsRewardThumbView::PlayMysteryReveal() {
    // Without an animator nothing is uncovered, not even the item's picture.
    if (!mysteryAnimator) return;
    mysteryAnimator->SetEnabled(true);
    mysteryAnimator->Play("Reveal");
    if (goAppearEffect) goAppearEffect->SetActive(true);
    // Shows the picture that DrawItem loaded and then hid.
    itemThumbView->ToggleRawImage(true);
}

} // namespace velmora
