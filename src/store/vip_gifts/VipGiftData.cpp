/*
 * Turns the server's gift records into plain structs, and chooses a gift's popup text from its
 * reached and claimed flags.
 */
#include "store/vip_gifts/VipGiftData.h"

#include "base/Strings.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"

namespace velmora {

VipGiftItem VipGiftItem::Parse(const Json& record) {
    VipGiftItem item;
    item.amount = record.TryGetString("amount");
    item.thumb = record.TryGetString("thumb");
    item.type = record.TryGetString("type_new");
    item.TooltipHeader = Utilities::TryGetTooltip(record);

    // A tooltip such as "Hat| |Worn once" splits into three parts and loses the blank one, leaving
    // "Hat" as header and "Worn once" as description. With fewer than two parts left, the whole
    // text stays the header.
    std::vector<std::string> parts = Split(item.TooltipHeader, "|");
    std::erase_if(parts, [](const std::string& part) { return Trim(part).empty(); });
    if (parts.size() >= 2) {
        item.TooltipHeader = Trim(parts[0]);
        item.TooltipDescription = Trim(parts[1]);
    }
    return item;
}

VipGiftData VipGiftData::Parse(const Json& record) {
    VipGiftData gift;
    gift.diamondsThreshold = record.TryGetInt("credits");
    gift.level = record.TryGetString("level");
    gift.isReached = record.TryGetBool("reached");
    gift.isClaimed = record.TryGetBool("claimed");
    gift.fashionPoints = record.TryGetInt("fashion_points");
    // The list is created before a path is added, because the popup chooses its layout by whether
    // the optional is set, not by its size.
    if (record["clothes"].HasValue()) gift.clothes.emplace();
    for (const Json& path : record["clothes"].Items()) gift.clothes->push_back(path.Text());
    for (const Json& item : record["items"].Items()) {
        if (item.IsObject()) gift.items.push_back(VipGiftItem::Parse(item));
    }
    return gift;
}

std::string VipGiftData::Description() const {
    if (!isReached) return isClaimed ? "" : Translate("hud_vip_vip_gifts_hasnt_won_gift");
    return Translate(isClaimed ? "hud_vip_vip_gifts_has_claimed_gift" : "hud_vip_vip_gifts_has_won_gift");
}

} // namespace velmora
