/*
 * Fills one row of the stats panel from a GuildStatData. BindData lays the row out for the
 * viewer's role and clears isViewLoaded; the first Refresh after it writes the titles, the node's
 * name and the index, and later ones only the numbers. SkillsController creates the rows, wires
 * their buttons and reads back statData, index and the node's name.
 */
#include "guilds/treasury/SkillView.h"

#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "guilds/hub/GuildsController.h"

namespace velmora {

REGISTER_COMPONENT(SkillView);

void SkillView::BindData(int myMemberRole) {
    isViewLoaded = false;
    const bool isMember = myMemberRole == static_cast<int>(MemberRole::Member);
    // A plain member gets -50 here and any other role -20; only x changes, y is written back as it
    // was.
    rowContent->SetOffsetMax({isMember ? -MemberRightPadding : -NonMemberRightPadding, rowContent->OffsetMax().y});
    btnExpand->node->SetActive(!isMember);
}

void SkillView::Refresh(const GuildStatData& data) {
    statData = data;
    // The number of the enum value is the index into kinds, so the order of that table has to
    // follow GuildStatType.
    const ClubStats::Kind& kind = ClubStats::kinds.at(static_cast<size_t>(data.type));
    const bool isHospitality = data.type == GuildStatType::Hospitality;
    if (!isViewLoaded) {
        if (isHospitality) {
            txtTitle->SetText(Translate("Guilds_Hospitality"));
            txtBonusTitle->SetText(Translate("Guilds_GuildMembers"));
        } else {
            const std::string title = Translate("Hud_Popularity_" + kind.name);
            txtTitle->SetText(title);
            txtBonusTitle->SetText(title + " " + Translate("guilds_skills_bonus"));
        }
        // More than a label: SkillsController builds the key of the info text from this name.
        node->name = kind.name;
        index = static_cast<int>(data.type);
        isViewLoaded = true;
    }
    const int max = GuildsController::MaxStatValue;
    // Both are cast first, since whole-number division would give 0 for every value below the
    // maximum. With a maximum of 50, a value of 25 fills 0.5.
    sliderFill->SetValueWithoutNotify(static_cast<float>(data.value) / static_cast<float>(max));
    txtSlider->SetText(std::to_string(data.value) + "/" + std::to_string(max));
    btnImprove->node->SetActive(data.isImprovable);
    // A stat without a next step ends here, and its bonus and price texts keep what they last
    // showed.
    if (!data.isImprovable) {
        btnExpand->SetInteractable(false);
        return;
    }
    btnExpand->SetInteractable(true);
    txtCurrent->SetText(ClubStats::Amount(data, data.value));
    txtNext->SetText(ClubStats::Amount(data, data.value + 1));
    ShowPrice(*txtDollars, *goDollars, data.priceData.statDollarsPrice);
    ShowPrice(*txtEmeralds, *goEmeralds, data.priceData.statEmeraldsPrice);
    ShowPrice(*txtDiamonds, *goDiamonds, data.priceData.statDiamondsPrice);
}

void SkillView::ShowPrice(Label& label, Node& holder, const std::string& price) {
    // atoi gives 0 for an empty or non-numeric price, so such a price hides its holder just as a
    // real 0 does.
    const int amount = std::atoi(price.c_str());
    holder.SetActive(amount != 0);
    label.SetText(amount == 0 ? "0" : Utilities::FormatNumbers(amount, true, false));
}

void SkillView::SetExpandedLook(float progress) {
    // Progress 0 leaves the arrow unturned, 0.5 gives -22.5 and 1 gives -45.
    expandArrow->SetRotation(-45 * progress);
}

} // namespace velmora
