/*
 * Lets the player put together a club logo from a big and a small part and sends the choice. The
 * first Open requests the parts, and OnLogos fills both lists; once loaded, they are reused. Taps
 * and JumpToDefaults both go through Pick, which keeps the marked part, the row marks and the
 * previews in step. What is sent comes from markedData, not from the previews. BindData must come
 * before Open, which does nothing without a club.
 */
#include "guilds/logos/ChangeLogoController.h"

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "guilds/info/RenameGuildController.h"

namespace velmora {
namespace {

/// Where a picked emblem sits on the background in the previews.
constexpr float kPickedSmallOffset = 15;

} // namespace

REGISTER_COMPONENT(ChangeLogoController);

void ChangeLogoController::OnCreate() {
    btnChangeLogo->onClick.Connect(this, &ChangeLogoController::OnClickBuyNewLogo);
    // The filler holds its list by reference, so a row drawn again compares itself with the part
    // marked at that moment; with nothing marked no row matches.
    const auto filler = [](LogoList& list) {
        return [&list](LogoView& view, GuildLogoData& record) { view.BindData(record, list.markedData == record); };
    };
    bigRows.Initiate<LogoView>(&*bigLogoList, filler(bigLogos));
    smallRows.Initiate<LogoView>(&*smallLogoList, filler(smallLogos));
    bigRows.onClick.Connect(this, [this](const GuildLogoData& part) {
        // A part that is not found gives the list's size as index, which Pick rejects.
        const auto found = std::ranges::find(bigLogos.dataList, part);
        Pick(bigLogos, bigRows, static_cast<int>(found - bigLogos.dataList.begin()));
    });
    smallRows.onClick.Connect(this, [this](const GuildLogoData& part) {
        const auto found = std::ranges::find(smallLogos.dataList, part);
        Pick(smallLogos, smallRows, static_cast<int>(found - smallLogos.dataList.begin()));
    });
}

void ChangeLogoController::BindData(GuildData& data, const PricesData& prices) {
    guildData = &data;
    priceData = prices;
}

void ChangeLogoController::Open() {
    if (!guildData) return;
    popupController->Show();
    if (!isViewLoaded) GetLogos();
    // Until a part is picked the previews show the club's own logo, with its own offsets.
    previewBig = guildData->guildLogoBig;
    previewSmall = guildData->guildLogoSmall;
    ShowPreviews();
    shownPrice = TreasurySplit::Of(priceData.changeLogoEmeralds, guildData->emeraldsAmount, guildData->diamondsAmount);
    ShowTreasurySplit(shownPrice, *goEmeraldPart, *txtEmeraldAmount, *goDiamondsPart, *txtDiamondsAmount);
    // Before the parts have arrived nothing can be jumped to; OnLogos then starts the jump itself.
    if (isViewLoaded && bigLogos.defaultLogoIndex != -1 && smallLogos.defaultLogoIndex != -1)
        StartRoutine(JumpToDefaults());
}

void ChangeLogoController::GetLogos() {
    WebCom::instance->Request(this, "guilds/get/logos", {}, &ChangeLogoController::OnLogos);
}

void ChangeLogoController::OnLogos(const Json& answer) {
    smallLogos.Fill(answer["2"], guildData->guildLogoSmall);
    bigLogos.Fill(answer["1"], guildData->guildLogoBig);
    smallRows.Show(smallLogos.dataList);
    bigRows.Show(bigLogos.dataList);
    isViewLoaded = true;
    StartRoutine(JumpToDefaults());
}

Routine ChangeLogoController::JumpToDefaults() {
    for (auto [list, rows] : {std::pair{&bigLogos, &bigRows}, std::pair{&smallLogos, &smallRows}}) {
        if (list->defaultLogoIndex >= 0)
            rows->JumpTo(list->defaultLogoIndex, {.scrollerOffset = list->JumpScrollerOffset});
    }
    // The picks follow one frame after the jumps; a list without a default is neither moved nor
    // picked from.
    co_await NextFrame();
    if (bigLogos.defaultLogoIndex >= 0) Pick(bigLogos, bigRows, bigLogos.defaultLogoIndex);
    if (smallLogos.defaultLogoIndex >= 0) Pick(smallLogos, smallRows, smallLogos.defaultLogoIndex);
}

void ChangeLogoController::Pick(LogoList& list, RecycledListController<GuildLogoData>& rows, int index) {
    if (index < 0 || index >= static_cast<int>(list.dataList.size())) return;
    // The mark is set before the refresh, because the rows compare themselves with it while they
    // are filled.
    list.markedData = list.dataList[index];
    // A later Open jumps to this index, so the lists come back at the last pick.
    list.defaultLogoIndex = index;
    rows.scroller->RefreshActiveCellViews();
    rows.ReloadData();
    if (&list == &bigLogos)
        UpdateBigLogo(*list.markedData);
    else
        UpdateSmallLogo(*list.markedData);
}

void ChangeLogoController::UpdateBigLogo(const GuildLogoData& newLogoData) {
    previewBig = newLogoData;
    ShowPreviews();
}

void ChangeLogoController::UpdateSmallLogo(const GuildLogoData& newLogoData) {
    previewSmall = newLogoData;
    // Fill gives the parts on offer no place of their own, so it is set here, on the preview's
    // copy and not on markedData.
    previewSmall.left = previewSmall.top = kPickedSmallOffset;
    ShowPreviews();
}

void ChangeLogoController::ShowPreviews() {
    for (const Ref<SmallGuildLogoFitter>& preview : previews) preview->Show(previewBig, previewSmall);
}

void ChangeLogoController::OnClickBuyNewLogo() {
    // Both parts must be picked: a club whose part is not on offer has none until she picks one.
    if (isButtonClicked || !bigLogos.markedData || !smallLogos.markedData) return;
    WebCom::instance->Request(this, "guilds/change/logo",
                              {{"big_id", bigLogos.markedData->id},
                               {"big_color", bigLogos.markedData->color},
                               {"small_id", smallLogos.markedData->id},
                               {"small_color", smallLogos.markedData->color}},
                              &ChangeLogoController::OnChanged, {.holding = isButtonClicked});
}

void ChangeLogoController::OnChanged(const Json& answer) {
    // A refusal leaves the popup open with both picks kept.
    if (!IsAccepted(answer)) return NotifyMessage(answer);
    popupController->Hide();
}

} // namespace velmora
