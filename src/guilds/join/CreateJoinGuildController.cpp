/*
 * Runs the screens for founding a club and for finding one to join or visit. Founding goes from a
 * price popup through CreateGuild to a reload of the club scene. The club list is filled by the
 * ranking, its further pages or a name search; all three answer through listAnswers and end in
 * PopulateGuilds, and ResetGuildsScroller must run before a new list so that late answers cannot
 * mix in. A tapped row is kept in lastSelectedGuild, which the row menu and the application read;
 * when it is empty, the application goes to the club held by the hub.
 */
#include "guilds/join/CreateJoinGuildController.h"

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/state/TutorialData.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "guilds/hub/GuildMenuController.h"
#include "guilds/hub/GuildsController.h"
#include "guilds/members/MembersController.h"
#include "shell/GUIManager.h"
#include "ui_kit/prices/SpendingPrompt.h"

namespace velmora {

REGISTER_COMPONENT(CreateJoinGuildController);

void CreateJoinGuildController::OnCreate() {
    btnCreate->onClick.Connect(this, &CreateJoinGuildController::OnCreateGuildClick);
    btnJoin->onClick.Connect(this, &CreateJoinGuildController::OnJoinGuildClick);
    btnCreateEmeralds->onClick.Connect(this, &CreateJoinGuildController::CreateGuildWithEmeralds);
    btnCreateDiamonds->onClick.Connect(this, &CreateJoinGuildController::CreateGuildWithDiamonds);
    btnSearchGuild->onClick.Connect(this, &CreateJoinGuildController::SearchForGuildClicked);
    inputSearchGuild->onSubmit.Connect(this, [this](const std::string&) { SearchForGuildClicked(); });
    btnRowJoin->onClick.Connect(this, &CreateJoinGuildController::OnMiniMenuJoinClick);
    btnRowVisit->onClick.Connect(this, &CreateJoinGuildController::OnMiniMenuVisitClicked);
    btnSendApplication->onClick.Connect(this, &CreateJoinGuildController::OnClickJoinGuild);
    popupJoin->onHide.Connect(this, &CreateJoinGuildController::OnJoinPopupHide);
    guilds.Initiate<SimpleGuildView>(&*guildList);
    guilds.onClick.Connect(this, &CreateJoinGuildController::OnGuildItemClicked);
    // The last loaded row coming into view asks for the next page: with 30 rows loaded of 75,
    // showing index 29 does so, while with all 75 loaded nothing is asked.
    guilds.onRecordShown.Connect(this, [this](int index) {
        if (index >= static_cast<int>(guilds.data.size()) - 1 &&
            static_cast<int>(guilds.data.size()) < totalGuildsCount)
            GetNextPageGuilds();
    });
}

GuildsController& CreateJoinGuildController::Hub() const {
    return *GuildsController::instance;
}

// The popup with the needed level is shown here, so a caller only has to return on false.
bool CreateJoinGuildController::PassesLevelGate() {
    if (TutorialData.IsUnlocked("LadyClubs")) return true;
    GUIManager::instance->ShowErrorPopup(
        Translate("tutorial_city_lady_clubs_lock", TutorialData.UnlockAtLevel("LadyClubs")));
    return false;
}

void CreateJoinGuildController::OpenCreateJoinPopup() {
    mainPopup->Show();
    goInitialView->SetActive(true);
}

// Founding

void CreateJoinGuildController::OnCreateGuildClick() {
    if (!PassesLevelGate()) return;
    emeraldsPriceAmount->SetText(Utilities::FormatNumbers(GuildsController::GuildPrices.createEmeralds, true, false));
    diamondsPriceAmount->SetText(Utilities::FormatNumbers(GuildsController::GuildPrices.createCredits, true, false));
    popupCreate->Show();
}

void CreateJoinGuildController::CreateGuildWithEmeralds() {
    CreateGuild(EmeraldsCurrencyName);
}

void CreateJoinGuildController::CreateGuildWithDiamonds() {
    PayOrTopUp({Resource::Diamonds, GuildsController::GuildPrices.createCredits}, Tests::EveryCurrency,
               {this, [this] { CreateGuild(DiamondsCurrencyName); }});
}

void CreateJoinGuildController::CreateGuild(std::string_view currency) {
    const std::string name = createGuildNameInput->Text();
    if (!IsLongEnoughClubName(name)) return GUIManager::instance->ShowNotification(Translate("guilds_short_name"));
    // An empty description goes out as a single space.
    const std::string description = inputCreateGuildDesc->Text().empty() ? " " : inputCreateGuildDesc->Text();
    WebCom::instance->Request(this, "guilds/create",
                              {{"name", name}, {"price", std::string(currency)}, {"description", description}},
                              &CreateJoinGuildController::OnCreated);
}

void CreateJoinGuildController::OnCreated(const Json& answer) {
    if (!IsAccepted(answer)) return NotifyMessage(answer);
    GUIManager::instance->UpdatePlayerResources();
    GUIManager::instance->TransitionToNextScene("Guilds", true);
}

// The list

void CreateJoinGuildController::OnJoinGuildClick() {
    if (!PassesLevelGate()) return;
    ShowGuildList();
}

void CreateJoinGuildController::ShowGuildList() {
    panelSearchGuild->Open();
    // Rows that are already there stay, search results included; an empty list, also one left by a
    // search without hits, loads the ranking.
    if (guilds.data.empty()) GetInitialGuildsData();
}

void CreateJoinGuildController::GetInitialGuildsData() {
    goGuildsListLoading->SetActive(true);
    // The reset must come before the request: it renews listAnswers, and done afterwards it would
    // drop the answer just asked for.
    ResetGuildsScroller();
    WebCom::instance->Request(&listAnswers, "ranking/clubs/get/data", {},
                              [this](const Json& answer) { OnRankingAnswer(answer); });
}

void CreateJoinGuildController::OnRankingAnswer(const Json& answer) {
    goGuildsListLoading->SetActive(false);
    ResetGuildsScroller();
    // The total is set before the rows are shown, because onRecordShown compares the row count
    // with it.
    totalGuildsCount = answer.TryGetInt("totalClubsCount");
    PopulateGuilds(answer["ranking"]);
}

void CreateJoinGuildController::ResetGuildsScroller() {
    // The answers to the list before the reset are no longer wanted.
    listAnswers.Renew();
    // The onEnd of a dropped page request goes with listAnswers, so the flag must be cleared here
    // or paging would stay blocked.
    isPageLoading = false;
    guilds.ClearScroller();
    guilds.data.clear();
    isScrollerLoaded = false;
    // The first list counts as page 1, so the first GetNextPageGuilds after a reset asks for page
    // 2.
    currentLoadedPage = 1;
}

void CreateJoinGuildController::PopulateGuilds(const Json& list) {
    if (list.IsList()) {
        // The second argument runs on across pages: with 30 rows loaded, the next entry gets 31.
        for (const Json& entry : list.Items())
            guilds.data.push_back(SmallGuildData::Parse(entry, static_cast<int>(guilds.data.size()) + 1));
    }
    // The first fill after a reset hands the data over with Show; later pages only reload.
    if (!isScrollerLoaded) {
        guilds.Show(guilds.data);
        isScrollerLoaded = true;
    } else {
        guilds.ReloadData();
    }
}

void CreateJoinGuildController::GetNextPageGuilds() {
    if (isPageLoading) return;
    isPageLoading = true;
    ++currentLoadedPage;
    goGuildsListLoading->SetActive(true);
    WebCom::instance->Request(&listAnswers, "ranking/clubs/get/ranking/next",
                              {{"page", std::to_string(currentLoadedPage)}},
                              [this](const Json& answer) { OnPageAnswer(answer); },
                              {.onEnd = {&listAnswers, [this] { isPageLoading = false; }}});
}

void CreateJoinGuildController::OnPageAnswer(const Json& answer) {
    goGuildsListLoading->SetActive(false);
    if (answer.Has("ranking")) PopulateGuilds(answer["ranking"]);
}

void CreateJoinGuildController::SearchForGuildClicked() {
    const std::string text = inputSearchGuild->Text();
    // An empty search brings the ranking back, and a name that is too short leaves the list as it
    // is.
    if (text.empty()) return GetInitialGuildsData();
    if (!IsLongEnoughClubName(text)) return;
    ResetGuildsScroller();
    guilds.ReloadData();
    goGuildsListLoading->SetActive(true);
    WebCom::instance->Request(&listAnswers, "guilds/search/by/guildname", {{"name", text}},
                              [this](const Json& answer) { OnSearchAnswer(answer); });
}

void CreateJoinGuildController::OnSearchAnswer(const Json& answer) {
    goGuildsListLoading->SetActive(false);
    if (!answer.IsList()) return;
    ResetGuildsScroller();
    // The total equals the rows found, so scrolling to the end of a search asks for no further
    // page.
    totalGuildsCount = static_cast<int>(answer.Size());
    PopulateGuilds(answer);
}

// A row's menu

void CreateJoinGuildController::OnGuildItemClicked(const SmallGuildData& selectedData) {
    // This is a copy, since a reset clears guilds.data while the menu or popup may still need the
    // club.
    lastSelectedGuild = selectedData;
    txtGuildMenuName->SetText(selectedData.name);
    Hub().membersController->areMembersLoaded = false;
    // The index is the distance from the start of guilds.data, so selectedData must be an element
    // of that list; its third record gives 2. Without a cell for it the menu opens at the search
    // button.
    const int index = static_cast<int>(&selectedData - guilds.data.data());
    CellView* cell =
        guilds.scroller->GetCellViewAtDataIndex(std::clamp(index, 0, static_cast<int>(guilds.data.size()) - 1));
    dropdownGuildRow->Open(cell ? cell->node : btnSearchGuild->node);
}

void CreateJoinGuildController::OnMiniMenuJoinClick() {
    if (!PassesLevelGate() || !lastSelectedGuild) return;
    dropdownGuildRow->Close();
    const SmallGuildData& club = *lastSelectedGuild;
    ShowJoinPopup(club.name, club.level, club.membersCount + "/" + club.membersCapacity,
                  GuildLogoData::FromText(club.logoBackground),
                  GuildLogoData::FromText(club.logoForeground, club.logoForegroundLeft, club.logoForegroundTop));
}

void CreateJoinGuildController::OnMiniMenuVisitClicked() {
    if (!lastSelectedGuild) return;
    dropdownGuildRow->Close();
    // StaticData is told which club to visit before the hub starts again.
    StaticData.loadMyGuild = false;
    StaticData.enemyGuildId = lastSelectedGuild->id;
    panelSearchGuild->Close();
    mainPopup->Hide();
    Hub().Start();
}

void CreateJoinGuildController::OnJoinInsideGuildPopupClick() {
    const GuildData& club = Hub().guildData;
    // With no selected row, OnClickJoinGuild takes the name from the hub's club, which is the one
    // shown here.
    lastSelectedGuild.reset();
    ShowJoinPopup(club.name, std::to_string(club.level),
                  std::to_string(club.membersCount) + "/" + std::to_string(club.hospitalityStat), club.guildLogoBig,
                  club.guildLogoSmall);
}

void CreateJoinGuildController::ShowJoinPopup(const std::string& name, const std::string& level,
                                              const std::string& members, const GuildLogoData& big,
                                              const GuildLogoData& small) {
    txtJoinGuildName->SetText(name);
    txtJoinGuildLevel->SetText(level);
    txtJoinGuildMembers->SetText(members);
    smallGuildLogoFitter->Show(big, small);
    // A message typed for one club must not go along to the next.
    joinGuildMessageInput->SetText("");
    popupJoin->Show();
}

void CreateJoinGuildController::OnClickJoinGuild() {
    const std::string name = lastSelectedGuild ? lastSelectedGuild->name : Hub().guildData.name;
    PostFields fields{{"guild_name", name}};
    if (!joinGuildMessageInput->Text().empty()) fields.Add("message", joinGuildMessageInput->Text());
    WebCom::instance->Request(this, "guilds/send/application/by/name", std::move(fields),
                              &CreateJoinGuildController::OnApplied);
}

void CreateJoinGuildController::OnApplied(const Json& answer) {
    NotifyMessage(answer);
    // The answer's message is shown either way; a refusal keeps the popup and the typed text for
    // another try.
    if (!IsAccepted(answer)) return;
    joinGuildMessageInput->SetText("");
    popupJoin->Hide();
    dropdownGuildRow->Close();
}

void CreateJoinGuildController::OnJoinPopupHide() {
    // The menu button is shown again when the hub is on the club's info or the player has no club;
    // otherwise it is left as it is.
    if (Hub().guildMenuState == GuildMenuState::Info || !PlayerData.isInGuild)
        Hub().guildMenuController->ShowGuildMenuButton();
}

void CreateJoinGuildController::OnBackClick() {
    dropdownGuildRow->Close();
    goInitialView->SetActive(true);
}

} // namespace velmora
