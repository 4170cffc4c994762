/*
 * Draws one connection row and keeps a copy of its record, by which the controller finds the row
 * again.
 */
#include "social/connections/PlayerConnectionView.h"

#include "ui_kit/pictures/SmallGuildLogoFitter.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

REGISTER_COMPONENT(PlayerConnectionView);

namespace {
/// Shorter than any picture's path.
constexpr size_t kShortestAvatarUrl = 4;
} // namespace

void PlayerConnectionView::Set(const PlayerConnectionData& data) {
    currentData = data;
    txtLadyName->SetText(data.ladyName);
    txtLadyLevel->SetText(data.ladyLevel);
    goGuildLogo->SetActive(data.isInGuild);
    if (data.isInGuild) {
        txtGuildName->SetText(data.guildName);
        smallGuildLogoFitter->Show(data.guildLogoBig, data.guildLogoSmall);
    }
    // A path of four characters or fewer is loaded as an empty one; five is the shortest passed
    // on.
    rawImgAvatar->Load(data.avatarUrl.size() > kShortestAvatarUrl ? data.avatarUrl : std::string());
}

} // namespace velmora
