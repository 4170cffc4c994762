/*
 * Fills the labels of a club panel from the hub's shared club record and switches the panel
 * between reading and editing. The record is reached through the hub at each refresh, so Populate
 * and the narrower update methods show whatever the hub holds at that moment. OnEditClick starts
 * editing, typing brings up the choice to accept or refuse, accepting sends the description to the
 * server, and OnEditBackClick or Close ends the mode. Whether the club is the player's own decides
 * the header, the menu state and where closing leads; her role there decides the edit buttons.
 */
#include "guilds/info/GuildInfoPanel.h"

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "engine/scene/Scenes.h"
#include "guilds/hub/GuildMenuController.h"
#include "guilds/hub/GuildsController.h"
#include "guilds/join/CreateJoinGuildController.h"
#include "guilds/records/ClubDates.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

// Nothing is clamped: 12 of 50 gives "12/50", and a value above the top is written as it is.
std::string OutOf(int value, int top) {
    return std::to_string(value) + "/" + std::to_string(top);
}

std::string Counted(int value) {
    return Utilities::FormatNumbers(value, true, false);
}

} // namespace

REGISTER_COMPONENT(GuildInfoPanel);

void GuildInfoPanel::OnCreate() {
    guildsController = GuildsController::instance;
    btnEdit->onClick.Connect(this, &GuildInfoPanel::OnEditClick);
    btnEditBack->onClick.Connect(this, &GuildInfoPanel::OnEditBackClick);
    goGuildLogo->onClick.Connect(this, &GuildInfoPanel::OnChangeLogoClick);
    btnChangeName->onClick.Connect(this, &GuildInfoPanel::OnChangeNameClick);
    btnAccept->onClick.Connect(this, &GuildInfoPanel::OnEditDescriptonAccept);
    btnRefuse->onClick.Connect(this, &GuildInfoPanel::OnEditDescriptonRefuse);
    btnPresident->onClick.Connect(this, &GuildInfoPanel::OnPresidentClick);
    btnCloseInfo->onClick.Connect(this, &GuildInfoPanel::OnCloseClick);
    // Typing in the box offers to keep or drop what she wrote, until she chooses; filling it from code does not. Its
    // losing the focus does not take the choice away, as the tap on the choice itself takes the focus.
    inputEditDescription->onValueChanged.Connect(this, [this](const std::string&) {
        if (inputEditDescription->IsFocused()) OnEditDescriptonTrigger(true);
    });
    // Puts every edit control in its reading state before the first opening; the hub may still be
    // null here, which ShowEditButtons allows for.
    SetEditMode(false);
}

GuildData& GuildInfoPanel::Club() const {
    return guildsController->guildData;
}

// Both parts must hold: a matching id does not count while the player is in no club.
bool GuildInfoPanel::IsOwnClub() const {
    return Club().id == PlayerData.guildId && PlayerData.isInGuild;
}

// The role is read from her member record in the club on show, so the own-club test comes first
// and a visitor never passes.
bool GuildInfoPanel::IsOfficerViewer() const {
    return IsOwnClub() && IsOfficer(guildsController->myMemberData.role);
}

// The hub is taken afresh, as the panel may have been created before the hub's instance was set.
// The edit buttons are worked out again too, since her role can have become known after creation.
// Only her own club moves the menu to Info; a visited one leaves the menu state alone.
void GuildInfoPanel::Open() {
    guildsController = GuildsController::instance;
    PanelController::Open();
    goGuildHeader->SetActive(IsOwnClub());
    ShowEditButtons(isInEditMode);
    if (IsOwnClub()) guildsController->OnGuildMenuChangeState(GuildMenuState::Info);
}

void GuildInfoPanel::Close() {
    // Edit mode hid the round menu button, so closing goes through the back handler, which brings
    // it back.
    if (isInEditMode) OnEditBackClick();
    PanelController::Close();
    // Resets the menu only while it still stands at Info, so a state set meanwhile by another
    // panel is kept.
    if (guildsController && guildsController->guildMenuState == GuildMenuState::Info)
        guildsController->OnGuildMenuChangeState(GuildMenuState::Default);
}

void GuildInfoPanel::Populate() {
    if (!guildsController) return;
    const GuildData& club = Club();
    txtGuildFame->SetText(Counted(club.fame));
    UpdateLogo();
    UpdateNameAndDescription();
    UpdateMembers();
    txtGuildPresident->SetText(club.president.name);
    // A creation date that cannot be parsed is shown as the raw text of the record.
    const std::optional<DateTime> created = ParseDateTime(club.createdOn);
    txtDateCreated->SetText(created ? DayMonthYear(*created) : club.createdOn);
    ShowTrophies();
    txtTrophiesOwned->SetText(Counted(club.maxOwnedTrophied));
    txtTrophiesStolen->SetText(Counted(club.totalStolenTrophies));
    txtTrophiesLost->SetText(Counted(club.totalLostTrophies));
    const int top = GuildsController::MaxStatValue;
    txtHospitableStat->SetText(OutOf(club.hospitalityStat, top));
    txtStyleStat->SetText(OutOf(club.eleganceStat, top));
    txtCreativityStat->SetText(OutOf(club.creativityStat, top));
    txtDevotionStat->SetText(OutOf(club.confidenceStat, top));
    txtBeautyStat->SetText(OutOf(club.graceStat, top));
    txtGenerosityStat->SetText(OutOf(club.kindnessStat, top));
    txtLoyaltyStat->SetText(OutOf(club.loyaltyStat, top));
    txtAttacksCount->SetText(Counted(club.totalAttacks));
    txtDefenseCount->SetText(Counted(club.totalDefences));
    txtWinsCount->SetText(Counted(club.totalWins));
    txtLossesCount->SetText(Counted(club.totalLosses));
    txtTomatosCount->SetText(Counted(club.totalUsedTomatoes));
    txtEggsCount->SetText(Counted(club.totalUsedEggs));
}

void GuildInfoPanel::ShowTrophies() {
    const std::vector<TrophyData>& trophies = Club().trophies;
    goTrophiesParent->SetActive(!trophies.empty());
    // All places are cleared first, so pictures of a club shown before, or of a longer list, do
    // not linger.
    for (const Ref<Image>& image : trophiesImages) image->node->SetActive(false);
    // A trophy beyond the row's places is left out.
    const size_t places = std::min(trophies.size(), trophiesImages.size());
    for (size_t position = 0; position < places; ++position) {
        const auto icon = guildsController->trophyIcons.find(trophies[position].trophyId);
        // The place stays hidden but is not reused: with trophies 3, 9 and 5 and no picture for 9,
        // the first and third places light up. Looking up with find also keeps the hub's shared
        // map from gaining empty entries.
        if (icon == guildsController->trophyIcons.end()) continue;
        trophiesImages[position]->SetSprite(icon->second);
        trophiesImages[position]->node->SetActive(true);
    }
}

void GuildInfoPanel::UpdateLogo() {
    const GuildData& club = Club();
    txtGuildLevel->SetText(std::to_string(club.level));
    smallGuildLogoFitter->Show(club.guildLogoBig, club.guildLogoSmall);
}

void GuildInfoPanel::UpdateNameAndDescription() {
    const GuildData& club = Club();
    txtGuildName->SetText(club.name);
    txtChangeNameGuildName->SetText(club.name);
    // While she edits, the names still refresh but the description and its flag are left alone, so
    // an update from the hub cannot disturb them.
    if (isInEditMode) return;
    // A single space counts as blank because that is what OnChangeDescriptionClick sends for an
    // empty box.
    isDescriptionEmpty = club.description.empty() || club.description == " ";
    goDescription->SetActive(!isDescriptionEmpty);
    if (!isDescriptionEmpty) txtDescription->SetText(club.description);
}

void GuildInfoPanel::UpdateMembers() {
    // A panel not yet opened has no club to read; it reads the counts when it opens.
    if (!guildsController) return;
    const GuildData& club = Club();
    // The hospitality stat doubles as the member limit: 12 members with a stat of 20 read "12/20"
    // here, while Populate shows the same stat as "20/50".
    txtGuildCapacity->SetText(OutOf(club.membersCount, club.hospitalityStat));
    txtAverageMemberLevel->SetText(std::to_string(club.averageMemberLevel));
}

// Only switches what is visible. Filling the box and hiding or showing the round menu button
// belong to OnEditClick and OnEditBackClick, so entering or leaving by this method alone skips
// them.
void GuildInfoPanel::SetEditMode(bool on) {
    isInEditMode = on;
    // The logo looks as it is outside edit mode too, where a tap on it does nothing.
    goGuildLogo->pressedScale = on ? 0.96f : 1.0f;
    goEditLogoIcon->SetActive(on);
    goEditBack->SetActive(on);
    goChangeGuildNameBtn->SetActive(on);
    inputEditDescription->node->SetActive(on);
    // Accept and refuse start hidden in both modes; they appear once she types.
    goEditDescriptionAccept->SetActive(false);
    goEditDescriptionRefuse->SetActive(false);
    goClosePanel->SetActive(!on);
    txtGuildName->node->SetActive(!on);
    txtDescription->node->SetActive(!on);
    ShowEditButtons(on);
}

// The row of edit buttons takes room only for the club's own officers; a visitor applies by the round menu.
void GuildInfoPanel::ShowEditButtons(bool on) {
    const bool officer = guildsController && IsOfficerViewer();
    goEditRow->SetActive(officer);
    btnEdit->node->SetActive(!on && officer);
}

void GuildInfoPanel::OnEditClick() {
    // An open menu is dealt with through the hub's own handler before its button is hidden.
    if (guildsController->guildMenuController->IsMenuOpen) guildsController->OnGuildMenuButtonClick();
    guildsController->guildMenuController->HideGuildMenuButton();
    SetEditMode(true);
    // A blank description had this node hidden, and she needs it to write the first one.
    goDescription->SetActive(true);
    placeholderText = isDescriptionEmpty ? Translate("guilds_create_desc_placeholder") : Club().description;
    inputEditDescription->SetText(isDescriptionEmpty ? "" : Club().description);
}

// The choice and the back button exclude each other: while accept and refuse are up, back is
// hidden, so she settles the text before leaving by it.
void GuildInfoPanel::OnEditDescriptonTrigger(bool isSelect) {
    goEditDescriptionAccept->SetActive(isSelect);
    goEditDescriptionRefuse->SetActive(isSelect);
    goEditBack->SetActive(!isSelect);
}

// The choice goes away at once, without waiting for the server, and edit mode stays on.
void GuildInfoPanel::OnEditDescriptonAccept() {
    OnEditDescriptonTrigger(false);
    OnChangeDescriptionClick();
}

void GuildInfoPanel::OnChangeDescriptionClick() {
    isDescriptionEmpty = inputEditDescription->Text().empty();
    // An empty box travels as one space, which UpdateNameAndDescription reads back as no
    // description. Text made of several spaces is not empty and is sent unchanged.
    const std::string description = isDescriptionEmpty ? " " : inputEditDescription->Text();
    WebCom::instance->Request(this, "guilds/change/description", {{"description", description}},
                              &GuildInfoPanel::OnDescriptionChanged);
}

void GuildInfoPanel::OnDescriptionChanged(const Json& answer) {
    // A refusal by the server shows its message and leaves the box and edit mode as they are.
    if (!IsAccepted(answer)) return NotifyMessage(answer);
    placeholderText = inputEditDescription->Text();
}

void GuildInfoPanel::OnEditDescriptonRefuse() {
    if (!isDescriptionEmpty) inputEditDescription->SetText(Club().description);
    // Comes after the refill, so the choice ends up hidden even if setting the text in a focused
    // box counts as typing.
    OnEditDescriptonTrigger(false);
    inputEditDescription->Unfocus();
}

void GuildInfoPanel::OnEditBackClick() {
    guildsController->guildMenuController->ShowGuildMenuButton();
    SetEditMode(false);
    goDescription->SetActive(!isDescriptionEmpty);
    // The label takes its text from the club record, not from the box.
    if (!isDescriptionEmpty) txtDescription->SetText(Club().description);
}

void GuildInfoPanel::OnChangeLogoClick() {
    if (isInEditMode) guildsController->OpenChangeGuildLogoPopup();
}

void GuildInfoPanel::OnChangeNameClick() {
    guildsController->OpenChangeGuildNamePopup();
}

void GuildInfoPanel::OnApplyClick() {
    // Membership of any club stops the application here, before the menu button is touched.
    if (PlayerData.isInGuild) return GUIManager::instance->ShowErrorPopup(Translate("guild_apply_inguild_error"));
    guildsController->guildMenuController->HideGuildMenuButton();
    guildsController->createJoinGuildController->OnJoinInsideGuildPopupClick();
}

void GuildInfoPanel::OnPresidentClick() {
    // A club record without a president's id makes the tap do nothing.
    if (!Club().president.ladyId.empty()) GUIManager::instance->OpenProfileByLadyId(Club().president.ladyId);
}

// Closing her own club just returns to the hub. After a visit, a player with a club reloads the
// active scene to get back to it, and one without a club gets the menu button toggled and the club
// list shown.
void GuildInfoPanel::OnCloseClick() {
    Close();
    if (IsOwnClub()) return;
    // Set before the transition, so that the scene finds the flag when it loads again.
    StaticData.loadMyGuild = true;
    if (PlayerData.isInGuild) return GUIManager::instance->TransitionToNextScene(Scenes::Current().ActiveName(), true);
    guildsController->guildMenuController->ToggleGuildMenuButtonActive();
    guildsController->createJoinGuildController->ShowGuildList();
}

} // namespace velmora
