#pragma once

#include "competitions/rankings/records/PlayerRankingData.h"
#include "core/net/TapGuard.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

class SmallGuildLogoFitter;

/// Asks to join a club seen in a ranking, with a word to its president.
class GuildJoinPopup : public Component {
public:
    /// The application holds `busy`, the ranking's own guard, so that no tab changes while it is out.
    void Show(const PlayerRankingData& club, TapGuard& busy);
    void OnApplyToGuildClick();

private:
    void OnCreate() override;
    void OnApplied(const Json& answer);

    PIECE(PopupController, popupController);
    PIECE(Label, txtJoinName);
    PIECE(Label, txtJoinLevel);
    PIECE(Label, txtJoinMembers);
    PIECE(SmallGuildLogoFitter, joinLogo);
    PIECE(InputField, inputJoinMessage);
    PIECE(Button, btnApply);
    PlayerRankingData selectedGuildRankingData;
    TapGuard* isLoading = nullptr;
};

} // namespace velmora
