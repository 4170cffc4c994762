/*
 * Fills a popup with a club's details and sends an application to join it. Show stores a copy of
 * the club and the address of the caller's guard, and the apply button works from those two, so
 * Show must come first. An accepted answer empties and hides the popup.
 */
#include "competitions/rankings/clubs/GuildJoinPopup.h"

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "shell/GUIManager.h"
#include "ui_kit/pictures/SmallGuildLogoFitter.h"

namespace velmora {

REGISTER_COMPONENT(GuildJoinPopup);

void GuildJoinPopup::OnCreate() {
    btnApply->onClick.Connect(this, &GuildJoinPopup::OnApplyToGuildClick);
}

void GuildJoinPopup::Show(const PlayerRankingData& club, TapGuard& busy) {
    selectedGuildRankingData = club;
    isLoading = &busy;
    txtJoinName->SetText(club.guildName);
    txtJoinLevel->SetText(std::to_string(club.guildLevel));
    txtJoinMembers->SetText(std::to_string(club.guildMembers) + "/" + std::to_string(club.guildMaxMembers));
    joinLogo->Show(club.guildBackground, club.guildForeground);
    inputJoinMessage->SetText("");
    popupController->Show();
}

void GuildJoinPopup::OnApplyToGuildClick() {
    // The pointer is null until the first Show, and the guard reads true while a request holds it.
    // Either way the tap is dropped, so a double tap sends one application.
    if (!isLoading || *isLoading) return;
    // The server knows the club by its name as it stores it.
    PostFields fields{{"guild_name", selectedGuildRankingData.guildNameAsReceived}};
    // With nothing written, the field is left out rather than sent empty.
    if (!inputJoinMessage->Text().empty()) fields.Add("message", inputJoinMessage->Text());
    WebCom::instance->Request(this, "guilds/send/application/by/name", std::move(fields), &GuildJoinPopup::OnApplied,
                              {.holding = *isLoading});
}

void GuildJoinPopup::OnApplied(const Json& answer) {
    if (IsAccepted(answer)) {
        inputJoinMessage->SetText("");
        popupController->Hide();
    }
    // The server's word is shown either way; a refused application keeps what she wrote.
    const std::string message = answer.TryGetString("message");
    if (!message.empty()) GUIManager::instance->ShowNotification(message);
}

} // namespace velmora
