/*
 * Drives the rename popup: Open fills in the current name and the price, the button sends the
 * typed name, and an accepted answer closes the popup. BindData must come first, since Open does
 * nothing without a club. A request goes out only for a name that is long enough.
 */
#include "guilds/info/RenameGuildController.h"

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(RenameGuildController);

void ShowTreasurySplit(const TreasurySplit& split, Node& emeraldPart, Label& emeralds, Node& diamondPart,
                       Label& diamonds) {
    emeraldPart.SetActive(split.showsEmeralds);
    emeralds.SetText(Utilities::FormatNumbers(split.emeralds));
    diamondPart.SetActive(split.showsDiamonds);
    diamonds.SetText(Utilities::FormatNumbers(split.diamonds));
}

void RenameGuildController::OnCreate() {
    btnRenameGuild->onClick.Connect(this, &RenameGuildController::OnClickRenameGuild);
}

// The club is kept by pointer and must outlive its use here, while the prices are copied, so
// changed prices need another BindData.
void RenameGuildController::BindData(GuildData& data, const PricesData& prices) {
    guildData = &data;
    priceData = prices;
}

void RenameGuildController::Open() {
    if (!guildData) return;
    newNameField->SetText(guildData->name);
    shownPrice = TreasurySplit::Of(priceData.changeNameEmeralds, guildData->emeraldsAmount, guildData->diamondsAmount);
    ShowTreasurySplit(shownPrice, *goEmeraldPart, *txtEmeraldAmount, *goDiamondsPart, *txtDiamondsAmount);
    popupController->Show();
}

void RenameGuildController::OnClickRenameGuild() {
    if (isButtonClicked) return;
    const std::string name = newNameField->Text();
    if (!IsLongEnoughClubName(name)) return GUIManager::instance->ShowNotification(Translate("guilds_short_name"));
    // The name is captured by value, so OnRenamed stores the name that was sent even if the field
    // is edited meanwhile.
    WebCom::instance->Request(this, "guilds/change/name", {{"name", name}},
                              [this, name](const Json& answer) { OnRenamed(answer, name); },
                              {.holding = isButtonClicked});
}

void RenameGuildController::OnRenamed(const Json& answer, const std::string& newName) {
    // A refusal leaves the popup open with the typed name in place.
    if (!IsAccepted(answer)) return NotifyMessage(answer);
    popupController->Hide();
    newNameField->SetText("");
    PlayerData.guildName = newName;
}

} // namespace velmora
