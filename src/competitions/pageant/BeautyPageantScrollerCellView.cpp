/*
 * Fills one recycled row of the pageant history from a duel record and passes its presses on to
 * the panel that owns the list. Set stores the record and the panel, then fills the texts, guild,
 * avatar and buttons from them. The button handlers are connected once and send the cell itself,
 * so a press acts on the record that the cell holds at that moment.
 */
#include "competitions/pageant/BeautyPageantScrollerCellView.h"

#include "competitions/pageant/BeautyPageantScrollerPanel.h"
#include "core/net/WebCom.h"
#include "core/pictures/IconsManager.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"

namespace velmora {

REGISTER_COMPONENT(BeautyPageantScrollerCellView);

void BeautyPageantScrollerCellView::OnCreate() {
    button->onClick.Connect(this, [this] {
        // The panel is unset until the first Set, and a press before that does nothing.
        if (panel) panel->OnPressCellView(*this);
    });
    goButtonCollect->onClick.Connect(this, [this] {
        if (panel) panel->OnPressCellViewCollect(*this);
    });
    goButtonWaiting->onClick.Connect(this, [this] {
        if (panel) panel->OnPressCellViewWaiting(*this);
    });
    goButtonView->onClick.Connect(this, [this] {
        if (panel) panel->OnPressCellViewPreview(*this);
    });
}

void BeautyPageantScrollerCellView::Set(BeautyPageantDataPtr record, BeautyPageantScrollerPanel* owner) {
    currentData = std::move(record);
    panel = owner;
    const BeautyPageantData& row = *currentData;
    const DuelLadyData* lady = row.GetDisplayLady();
    // Stands in for a record without ladies, and must live as long as the reference below.
    const DuelLadyData none;
    const DuelLadyData& shown = lady ? *lady : none;
    Translation::SetText(&*txtLadyName, shown.ladyName);
    txtLadyLevel->SetText(std::to_string(shown.ladyLevel));
    txtDollarsRewardAmount->SetText(Utilities::FormatNumbers(row.rewardAmount, true, false));
    txtKeysRewardAmount->SetText(Utilities::FormatNumbers(row.keysRewardAmount, true, false));
    if (StaticData.isPageantBlackFridayPromoActive) {
        SetBlackFridayText(*txtDollarsRewardAmount);
        SetBlackFridayText(*txtKeysRewardAmount);
    }
    ShowGuild(shown);
    LoadAvatar(shown.ladyAvatarUrl);

    // At most one of the three buttons shows: Waiting while the duel runs, Collect for a win still
    // to be claimed, View when no reward waits. A won row with its reward claimed shows thumbs up
    // and View.
    const bool finished = !row.isDuelActive;
    goThumbsUp->SetActive(finished && row.IsWin);
    goThumbsDown->SetActive(finished && !row.IsWin);
    goSandClock->SetActive(row.isDuelActive);
    goButtonWaiting->SetActive(row.isDuelActive);
    goButtonCollect->SetActive(finished && row.IsWin && row.isRewardAvailable);
    goButtonView->SetActive(finished && !row.isRewardAvailable);
}

void BeautyPageantScrollerCellView::ShowGuild(const DuelLadyData& lady) {
    trGuildContainer->SetActive(lady.isInGuild);
    if (!lady.isInGuild) return;
    Translation::SetText(&*txtGuildName, lady.guildName);
    smallGuildLogoFitter->Show(lady.guildBackground, lady.guildForeground);
}

void BeautyPageantScrollerCellView::LoadAvatar(const std::string& url) {
    // Clears the previous row's face at once, so that it does not stay while the new picture loads
    // or when there is none.
    rawImgLadyAvatar->SetSprite(nullptr);
    avatarDuelId = currentData->duelId;
    if (url.empty()) return;
    const std::string requestedFor = currentData->duelId;
    // A recycled cell shows another row by the time the picture comes, and must not take her face.
    WebCom::instance->TextureRequest(this, url, [this, requestedFor](const SpritePtr& sprite) {
        if (currentData && currentData->duelId == requestedFor && avatarDuelId == requestedFor)
            rawImgLadyAvatar->SetSprite(sprite);
    });
}

void BeautyPageantScrollerCellView::SetBlackFridayText(Label& text) {
    text.SetColor(Color::White());
    text.SetShadowColor(Color::Clear());
    // On a scale of 0 to 255 this is about 236, 36, 4, a strong red.
    text.SetOutlineColor(Color{0.9254902f, 0.14117648f, 0.015686275f, 1});
    text.SetOutline(2);
}

} // namespace velmora
