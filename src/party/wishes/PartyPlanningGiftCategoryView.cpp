/*
 * Fills one category cell with its kind, its title and a thumbnail whose file name is the kind's
 * number.
 */
#include "party/wishes/PartyPlanningGiftCategoryView.h"

namespace velmora {

REGISTER_COMPONENT(PartyPlanningGiftCategoryView);

void PartyPlanningGiftCategoryView::Populate(PartyGiftType type, const std::string& title) {
    giftsType = type;
    txtCategoryName->SetText(title);
    rawImgCategory->Load(fmt::format("{}{}.png", StaticPartThumbURL, static_cast<int>(type)));
}

} // namespace velmora
