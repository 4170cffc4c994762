/*
 * Declares a panel that keeps little state of its own: two flags, a text and a reference to the
 * hub, whose club record supplies what the labels show. Populate and UpdateMembers return quietly
 * while that reference is null, whereas the logo and name updates need it set.
 */
#pragma once

#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "guilds/records/GuildData.h"
#include "ui_kit/panels/PanelController.h"
#include "ui_kit/pictures/SmallGuildLogoFitter.h"

namespace velmora {

// A forward declaration is enough for the reference below, and the hub's header declares this
// class the same way, so neither header includes the other.
class GuildsController;

/// The info of any club: logo, level, name, president, prestige, capacity, trophies, stats and duel totals. Its
/// officers edit the description here and open renaming and the logo editor; a visitor applies to join.
class GuildInfoPanel : public PanelController {
public:
    void Open() override;
    void Close() override;
    bool IsShown() const { return isPanelOpened; }
    void Populate();
    void UpdateLogo();
    void UpdateNameAndDescription();
    void UpdateMembers();
    // Expects OnEditClick or OnEditBackClick around it for the box text and the menu button.
    void SetEditMode(bool isEditModeActive);

    void OnEditClick();
    void OnEditBackClick();
    void OnChangeLogoClick();
    void OnChangeNameClick();
    void OnEditDescriptonAccept();
    void OnEditDescriptonRefuse();
    void OnEditDescriptonTrigger(bool isSelect);
    void OnChangeDescriptionClick();
    void OnApplyClick();
    void OnPresidentClick();
    void OnCloseClick();

    // True for "" and for " ". It follows the record outside edit mode and the box once she
    // accepts.
    bool isDescriptionEmpty = true;
    bool isInEditMode = false;

    PIECE(Node, goGuildHeader);
    PIECE(Label, txtGuildName);
    PIECE(Label, txtGuildPresident);
    PIECE(Label, txtGuildFame);
    PIECE(Label, txtGuildCapacity);
    PIECE(Label, txtGuildLevel);
    PIECE(SmallGuildLogoFitter, smallGuildLogoFitter);
    PIECE(Button, goGuildLogo);
    PIECE(Node, goChangeGuildNameBtn);
    PIECE(Button, btnChangeName);
    // Carries the same name as txtGuildName, which is hidden during editing.
    PIECE(Label, txtChangeNameGuildName);
    PIECE(InputField, inputEditDescription);
    PIECE(Node, goEditDescriptionAccept);
    PIECE(Node, goEditDescriptionRefuse);
    PIECE(Node, goEditBack);
    PIECE(Node, goClosePanel);
    PIECE(Node, goEditLogoIcon);
    PIECE(Node, goDescription);
    PIECE(Label, txtDescription);
    PIECE(Label, txtDateCreated);
    PIECE(Label, txtAverageMemberLevel);
    PIECE(Node, goTrophiesParent);
    // Places fill in the order of the club's trophies, and their number caps how many can show.
    PIECES(Image, trophiesImages);
    PIECE(Label, txtTrophiesOwned);
    PIECE(Label, txtTrophiesStolen);
    PIECE(Label, txtTrophiesLost);
    PIECE(Label, txtHospitableStat);
    // Some stat labels are named unlike the record fields they show: style is eleganceStat,
    // devotion confidenceStat, beauty graceStat and generosity kindnessStat.
    PIECE(Label, txtStyleStat);
    PIECE(Label, txtCreativityStat);
    PIECE(Label, txtDevotionStat);
    PIECE(Label, txtBeautyStat);
    PIECE(Label, txtGenerosityStat);
    PIECE(Label, txtLoyaltyStat);
    PIECE(Label, txtAttacksCount);
    PIECE(Label, txtDefenseCount);
    PIECE(Label, txtWinsCount);
    PIECE(Label, txtLossesCount);
    PIECE(Label, txtTomatosCount);
    PIECE(Label, txtEggsCount);

    Ref<GuildsController> guildsController;

private:
    void OnCreate() override;
    // Dereferences the hub without a check, so callers make sure that it is set.
    GuildData& Club() const;
    bool IsOwnClub() const;
    bool IsOfficerViewer() const;
    void ShowEditButtons(bool on);
    void ShowTrophies();
    void OnDescriptionChanged(const Json& answer);
    std::string placeholderText;

    PIECE(Node, goEditRow);
    PIECE(Button, btnEdit);
    PIECE(Button, btnEditBack);
    PIECE(Button, btnAccept);
    PIECE(Button, btnRefuse);
    PIECE(Button, btnPresident);
    PIECE(Button, btnCloseInfo);
};

} // namespace velmora
