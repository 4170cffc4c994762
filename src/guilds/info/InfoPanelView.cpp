#include "guilds/info/InfoPanelView.h"

#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "engine/text/RichText.h"
#include "engine/ui/graphics/Group.h"

namespace velmora {

REGISTER_COMPONENT(InfoPanelView);

HeaderVisibility HeaderVisibility::At(float p) {
    if (p >= 0.1f && p <= 0.2f) return {1 - 10 * (0.2f - p), false};
    if (p >= 0.7f && p <= 0.8f) return {10 * (0.8f - p), false};
    if (p < 0.1f || p > 0.8f) return {0, false};
    return {1, true};
}

void InfoPanelView::OnCreate() {
    if (scroll) scroll->onValueChanged.Connect(this, [this](Vec2) { OnScrollChange(); });
    btnSubheader->SetInteractable(false);
    // Nothing shows until a club of her own is bound.
    canvasGroup->SetAlpha(0);
    canvasGroup->SetInteractable(false);
    canvasGroup->SetCatchesTaps(false);
}

void InfoPanelView::BindData(GuildData& data) {
    guildData = &data;
    RefreshData();
    BindGuildLogoData(data.guildLogoBig, data.guildLogoSmall);
    canvasGroup->SetAlpha(1);
    canvasGroup->SetInteractable(true);
    canvasGroup->SetCatchesTaps(true);
    OnScrollChange();
}

void InfoPanelView::RefreshData() {
    if (!guildData) return;
    guildName->SetText(guildData->name);
    guildLevel->SetText(std::to_string(guildData->level));
    guildMembersCount->SetText(std::to_string(guildData->membersCount) + "/" +
                               std::to_string(guildData->hospitalityStat));
    guildFame->SetText(Utilities::FormatNumbers(guildData->fame, true, false));
}

void InfoPanelView::BindGuildLogoData(const GuildLogoData& bigLogoData, const GuildLogoData& smallLogoData) {
    smallGuildLogoFitter->Show(bigLogoData, smallLogoData);
}

void InfoPanelView::OnScrollChange() {
    if (!scroll || !guildData) return;
    const HeaderVisibility shown = HeaderVisibility::At(scroll->HorizontalNormalizedPosition());
    canvasGroup->SetAlpha(shown.alpha);
    canvasGroup->SetInteractable(shown.reacts);
    canvasGroup->SetCatchesTaps(shown.reacts);
}

void InfoPanelView::EnableSubheader() {
    btnSubheader->SetInteractable(true);
}

std::string InfoPanelView::Stamp(const GuildLogData& latest) {
    return "<color=\"#BA89C0\">[" + FormatDateTime(latest.time, "%H:%M") + "]</color>";
}

void InfoPanelView::ShowLatestLog(const GuildLogData& latest) {
    // What a lady wrote stays as she wrote it: only the stamp is markup. The line reads in the language's direction,
    // and one too long for the label ends in "..." by the label's own overflow, on the side where it is read last.
    subheaderLog->SetText(Stamp(latest) + " " + EscapeMarkup(latest.log));
}

} // namespace velmora
