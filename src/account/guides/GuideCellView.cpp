/*
 * Fills one row of the guides list and opens the shared options menu for the guide it shows. The
 * click handler is connected once and reads `data` at the tap, so it follows whatever `Populate`
 * stored last.
 */
#include "account/guides/GuideCellView.h"

#include "account/guides/GuidesOptionsMenu.h"
#include "ui_kit/indicators/LadyConnectionStatus.h"
#include "ui_kit/pictures/SmallGuildLogoFitter.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

REGISTER_COMPONENT(GuideCellView);

void GuideCellView::OnCreate() {
    button->onClick.Connect(this, [this] { guidesOptionsMenu->OpenGuideMenu(goOptionsButton, data); });
}

void GuideCellView::Populate(const GuideData& guide, GuidesOptionsMenu* menu) {
    data = guide;
    guidesOptionsMenu = menu;
    imgAvatar->Load(guide.avatarUrl);
    txtNumber->SetText(std::to_string(guide.number));
    txtLadyName->SetText(guide.ladyName);
    txtLevel->SetText(std::to_string(guide.level));
    connectionStatus->Set(guide.isOnline);

    // Set both ways, as an earlier guide may have left the guild shown.
    goGuild->SetActive(guide.HasGuild());
    txtGuildName->SetText(guide.guildName);
    // A logo without a type counts as none, and is hidden rather than drawn.
    const bool hasLogo = guide.HasGuild() && !guide.guildBigLogo.type.empty();
    guildLogo->SetActive(hasLogo);
    if (hasLogo) guildLogo->Show(guide.guildBigLogo, guide.guildSmallLogo);
}

} // namespace velmora
