#pragma once

#include <optional>

#include "core/state/records/DuelLadyData.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Group.h"
#include "ui_kit/pictures/SmallGuildLogoFitter.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

/// The name plate of one lady of a duel: her name, level, club and avatar. A tap opens her profile.
class LadyInfoHeader : public Component {
public:
    /// How the plate's background tells the outcome.
    enum class Look { Normal, Win, Loss };

    /// Shows the lady, or with none an empty plate at half opacity.
    void Set(const DuelLadyData* ladyData);
    void SetAsEmpty();
    void SetBackground(Look look);
    void OnPressHeader();

    /// Empty without a lady.
    std::string LadyId() const { return currentLadyData ? currentLadyData->ladyId : ""; }
    std::string PlayerId() const { return currentLadyData ? currentLadyData->playerId : ""; }
    bool HasLady() const { return currentLadyData && !currentLadyData->ladyId.empty(); }

    std::optional<DuelLadyData> currentLadyData;

    PIECE(Label, txtName);
    PIECE(Label, txtNameBig);
    PIECE(Label, txtLevel);
    PIECE(Node, goGuildContainer);
    PIECE(Label, txtGuild);
    PIECE(Node, goGuildLogo);
    PIECE(Node, goAvatarContainer);
    PIECE(PictureView, rawImgAvatar);

private:
    void OnCreate() override;

    PIECE(Button, button);
    PIECE(Group, cgBackground);
    PIECE(SmallGuildLogoFitter, smallGuildLogoFitter);
    PIECE(Node, goBackgroundWin);
    PIECE(Node, goBackgroundLoss);
};

} // namespace velmora
