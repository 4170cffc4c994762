#pragma once

#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "guilds/join/SimpleGuildView.h"
#include "guilds/records/ClubName.h"
#include "ui_kit/lists/RecycledListController.h"
#include "ui_kit/panels/PanelController.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/pickers/DropdownMenuController.h"

namespace velmora {

class GuildsController;

/// What a player without a club meets: found a club for emeralds or diamonds, or find one in the ranking or by
/// name, and apply to it or visit it. The join popup also serves the club that she visits.
class CreateJoinGuildController : public Component {
public:
    static constexpr int MinimumGuildNameLength = kShortestClubName;
    static constexpr std::string_view EmeraldsCurrencyName = "emeralds";
    static constexpr std::string_view DiamondsCurrencyName = "credits";
    static constexpr int GuildsPerPage = 30;

    void OpenCreateJoinPopup();
    void OnCreateGuildClick();
    void OnJoinGuildClick();
    void CreateGuildWithEmeralds();
    void CreateGuildWithDiamonds();
    void CreateGuild(std::string_view currency);
    void GetInitialGuildsData();
    void GetNextPageGuilds();
    void SearchForGuildClicked();
    void OnGuildItemClicked(const SmallGuildData& selectedData);
    void OnMiniMenuJoinClick();
    void OnMiniMenuVisitClicked();
    void OnJoinInsideGuildPopupClick();
    void OnClickJoinGuild();
    void OnJoinPopupHide();
    void OnBackClick();
    void ResetGuildsScroller();
    void PopulateGuilds(const Json& list);
    /// The club list, as closing a visited club's info brings it back; loaded the first time.
    void ShowGuildList();

    RecycledListController<SmallGuildData> guilds;
    std::optional<SmallGuildData> lastSelectedGuild;
    int totalGuildsCount = 0;
    int currentLoadedPage = 1;
    bool isScrollerLoaded = false;
    /// A page is on its way; the next waits for its answer.
    bool isPageLoading = false;

    PIECE(PopupController, mainPopup);
    PIECE(Node, goInitialView);
    PIECE(Button, btnCreate);
    PIECE(Button, btnJoin);
    PIECE(PopupController, popupCreate);
    PIECE(InputField, createGuildNameInput);
    PIECE(InputField, inputCreateGuildDesc);
    PIECE(Label, emeraldsPriceAmount);
    PIECE(Label, diamondsPriceAmount);
    PIECE(Button, btnCreateEmeralds);
    PIECE(Button, btnCreateDiamonds);
    PIECE(PanelController, panelSearchGuild);
    PIECE(InputField, inputSearchGuild);
    PIECE(Button, btnSearchGuild);
    PIECE(Node, goGuildsListLoading);
    PIECE(ListView, guildList);
    PIECE(DropdownMenuController, dropdownGuildRow);
    PIECE(Label, txtGuildMenuName);
    PIECE(Button, btnRowJoin);
    PIECE(Button, btnRowVisit);
    PIECE(PopupController, popupJoin);
    PIECE(Label, txtJoinGuildName);
    PIECE(Label, txtJoinGuildLevel);
    PIECE(Label, txtJoinGuildMembers);
    PIECE(SmallGuildLogoFitter, smallGuildLogoFitter);
    PIECE(InputField, joinGuildMessageInput);
    PIECE(Button, btnSendApplication);

private:
    void OnCreate() override;
    static bool PassesLevelGate();
    void OnCreated(const Json& answer);
    void OnRankingAnswer(const Json& answer);
    void OnPageAnswer(const Json& answer);
    void OnSearchAnswer(const Json& answer);
    void OnApplied(const Json& answer);
    void ShowJoinPopup(const std::string& name, const std::string& level, const std::string& members,
                       const GuildLogoData& big, const GuildLogoData& small);
    GuildsController& Hub() const;

    /// Owns the answers for the rows now shown; a reset drops those under way.
    Lifetime listAnswers;
};

} // namespace velmora
