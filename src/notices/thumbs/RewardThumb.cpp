#include "notices/thumbs/RewardThumb.h"

#include "base/Strings.h"
#include "core/text/Translation.h"
#include "ui_kit/tooltips/TooltipController.h"

namespace velmora {

void RewardThumb::ShowTooltip(TooltipController& bubble) const {
    std::vector<std::string> parts = Split(tooltip, " | ");
    std::erase(parts, "");
    if (parts.empty()) return;
    // The lines go one under the other; a slash and an "n" between them would be shown as they are.
    bubble.Show(node, {.heading = parts.front(),
                       .description = velmora::Join({parts.begin() + 1, parts.end()}, "\n"),
                       .childAlignment = ChildAlignment::Center});
}

void RewardThumb::ShowPicture(const std::string& path, ThumbTypes kind) {
    // A reused thumb must not keep the last reward's icon over this one.
    imgThumb->SetSprite(nullptr);
    itemThumbView->Load(path, kind);
    if (path.empty()) itemThumbView->ToggleLoadingCircle(false);
}

void RewardThumb::ShowIcon(SpritePtr sprite, ThumbTypes kind) {
    ShowPicture("", kind);
    imgThumb->SetSprite(std::move(sprite));
}

void RewardThumb::ShowItem(const Json& item, ThumbTypes kind) {
    ShowPicture(item.TryGetString("thumb"), kind);
    itemThumbView->UpdateFashionPoints(item.TryGetString("fashion_points"));
}

void RewardThumb::ShowColor(const Json& color, GameColors::Category palette) {
    const int index = ParseInt(color.Text()).value_or(0);
    if (index != 0) itemThumbView->ApplyItemColorCorner(GameColors::GetAt(palette, index));
}

void RewardThumb::ShowAmount(const std::string& amount) {
    objAmountContainer->SetActive(!amount.empty());
    Translation::SetText(txtAmount, amount);
}

} // namespace velmora
