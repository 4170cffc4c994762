/*
 * Declares the logo editor, which holds two parallel sets of list, rows and preview, one for the
 * big part and one for the small. The lists hold the parts on offer and the marked one, the rows
 * display them, and the previews combine both choices.
 */
#pragma once

#include "core/net/TapGuard.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "guilds/logos/LogoView.h"
#include "guilds/records/GuildData.h"
#include "guilds/records/PricesData.h"
#include "ui_kit/lists/RecycledListController.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/pictures/SmallGuildLogoFitter.h"

namespace velmora {

/// The logo editor: one big and one small part picked from the shapes and colours on offer, shown in three
/// sizes, and sent for the treasury's price.
class ChangeLogoController : public Component {
public:
    void BindData(GuildData& guildData, const PricesData& priceData);
    void Open();
    void GetLogos();
    void UpdateSmallLogo(const GuildLogoData& newLogoData);
    void UpdateBigLogo(const GuildLogoData& newLogoData);
    void OnClickBuyNewLogo();

    // Set by OnLogos and not cleared by the editor, so each Open requests the parts until they
    // have come, and then keeps them.
    bool isViewLoaded = false;
    TreasurySplit shownPrice;
    LogoList bigLogos{.JumpScrollerOffset = 0.265f};
    LogoList smallLogos{.JumpScrollerOffset = 0.326f};

    PIECE(PopupController, popupController);
    PIECES(SmallGuildLogoFitter, previews);
    PIECE(Button, btnChangeLogo);
    PIECE(Node, goEmeraldPart);
    PIECE(Label, txtEmeraldAmount);
    PIECE(Node, goDiamondsPart);
    PIECE(Label, txtDiamondsAmount);
    PIECE(ListView, bigLogoList);
    PIECE(ListView, smallLogoList);

private:
    void OnCreate() override;
    void OnLogos(const Json& answer);
    void Pick(LogoList& list, RecycledListController<GuildLogoData>& rows, int index);
    Routine JumpToDefaults();
    void ShowPreviews();
    void OnChanged(const Json& answer);

    RecycledListController<GuildLogoData> bigRows;
    RecycledListController<GuildLogoData> smallRows;
    // Not owned: BindData stores the address, and the club must stay alive as long as the editor
    // uses it.
    GuildData* guildData = nullptr;
    PricesData priceData;
    GuildLogoData previewBig;
    GuildLogoData previewSmall;
    TapGuard isButtonClicked;
};

} // namespace velmora
