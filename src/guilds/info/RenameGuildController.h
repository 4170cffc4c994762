#pragma once

#include "core/net/TapGuard.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "guilds/records/ClubName.h"
#include "guilds/records/GuildData.h"
#include "guilds/records/PricesData.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// Renames the club, paid from its treasury.
class RenameGuildController : public Component {
public:
    static constexpr int MinimumGuildNameLength = kShortestClubName;

    void BindData(GuildData& guildData, const PricesData& priceData);
    void Open();
    void OnClickRenameGuild();

    PIECE(PopupController, popupController);
    PIECE(InputField, newNameField);
    PIECE(Button, btnRenameGuild);
    PIECE(Node, goEmeraldPart);
    PIECE(Label, txtEmeraldAmount);
    PIECE(Node, goDiamondsPart);
    PIECE(Label, txtDiamondsAmount);
    TreasurySplit shownPrice;

private:
    void OnCreate() override;
    void OnRenamed(const Json& answer, const std::string& newName);

    GuildData* guildData = nullptr;
    PricesData priceData;
    TapGuard isButtonClicked;
};

/// Shows a price of the treasury in its two parts, as the rename popup and the logo editor do.
void ShowTreasurySplit(const TreasurySplit& split, Node& emeraldPart, Label& emeralds, Node& diamondPart,
                       Label& diamonds);

} // namespace velmora
