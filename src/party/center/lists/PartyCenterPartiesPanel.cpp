/*
 * Runs the party lists of the party center: five tabs, four of them party lists in one scroller
 * and the fifth a ranking in its own list. The lists belong to PartyCenterController; choosing a
 * tab copies one, marks its section openers, measures each new cell and gives the copy to the
 * scroll manager. Cells call back here for invitations, photos, albums and bridesmaid matters, and
 * accepted answers change the controller's lists or fetch them anew. currentTabIndex and
 * isUpdatingPartiesData decide whether a tab is filled, so reloads must go through
 * ReloadSelectedTab.
 */
#include "party/center/lists/PartyCenterPartiesPanel.h"

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/pictures/Decoding.h"
#include "core/ports/TutorialPort.h"
#include "core/state/TutorialData.h"
#include "core/text/Translation.h"
#include "engine/templates/Templates.h"
#include "engine/ui/layout/Layout.h"
#include "party/center/PartyCenterController.h"
#include "party/center/gallery/PartyCenterPartyGalleryPanel.h"
#include "party/center/lists/BestPartyRankingCellView.h"
#include "party/center/lists/PartiesScrollItem.h"
#include "party/center/lists/PartyInProgressScrollItem.h"
#include "shell/GUIManager.h"
#include "shell/panels/ShellDialogs.h"
#include "ui_kit/dialogs/PhotoPopup.h"

namespace velmora {
namespace {

using Status = PartyData::PartyStatus;
using Category = PartyData::PartyCategory;

} // namespace

REGISTER_COMPONENT(PartyCenterPartiesPanel);

void PartyCenterPartiesPanel::OnCreate() {
    scrollManager->panel = this;
    // The handlers must stand in the order of the Tab values, because SelectTab marks the button
    // whose index equals the tab. The loop stops at the shorter of the two lists.
    const std::array<void (PartyCenterPartiesPanel::*)(), 5> handlers = {
        &PartyCenterPartiesPanel::OnMyPartiesClick, &PartyCenterPartiesPanel::OnInvitesClick,
        &PartyCenterPartiesPanel::OnRankingClick, &PartyCenterPartiesPanel::OnBestPartiesClick,
        &PartyCenterPartiesPanel::OnAllPartiesClick};
    for (int index = 0; index < std::ssize(goTabs) && index < std::ssize(handlers); ++index)
        goTabs[index]->onClick.Connect(this, handlers[index]);
    btnInvitationAccept->onClick.Connect(this, &PartyCenterPartiesPanel::AcceptInvitationClicked);
    btnInvitationReject->onClick.Connect(this, &PartyCenterPartiesPanel::RejectInvitationClicked);
    invitationPopup->onHide.Connect(this, &PartyCenterPartiesPanel::CloseInvitation);
    InitiateRankingScroller();
}

PartyCenterController& PartyCenterPartiesPanel::Center() const {
    return *PartyCenterController::instance;
}

// Opening and closing

void PartyCenterPartiesPanel::Open() {
    PanelController::Open();
    // A negative index means that no tab has been chosen yet, so the first opening goes to her own
    // parties. Later openings fill the last tab again, since Close emptied the scroller.
    if (currentTabIndex < 0) return OnMyPartiesClick();
    ReloadSelectedTab();
}

void PartyCenterPartiesPanel::Close() {
    // A second call while the panel is already hiding would otherwise run the closing again.
    if (isHidingInProgress) return;
    PanelController::Close();
    scrollManager->ClearScroller();
    activePartiesLadyImages.clear();
}

void PartyCenterPartiesPanel::ReloadSelectedTab() {
    // The tab handlers return early when their tab is already the current one. Setting the index
    // to -1 first makes the same tab count as new, so it is filled again; with no tab chosen,
    // nothing happens.
    const int tab = std::exchange(currentTabIndex, -1);
    if (tab == Ranking) return OnRankingClick();
    if (tab >= 0) OnPartiesTabClick(static_cast<Tab>(tab));
}

void PartyCenterPartiesPanel::ReloadPanelWithUpdatedData() {
    // The flag must fall before the reload, or OnPartiesTabClick would stop before filling the
    // list.
    isUpdatingPartiesData = false;
    ReloadSelectedTab();
}

void PartyCenterPartiesPanel::InitiateRankingScroller() {
    // The row's callback passes this panel along, so that a tapped row can ask it for the photo.
    rankingRecycledList.Initiate<BestPartyRankingCellView>(
        rankingList.Get(),
        [this](BestPartyRankingCellView& view, BestPartyRankingData& row) { view.Populate(row, this); });
}

// Tabs

void PartyCenterPartiesPanel::SelectTab(Tab tab) {
    currentTabIndex = tab;
    for (int index = 0; index < std::ssize(goTabs); ++index) goTabs[index]->SetSelected(index == tab);
    rankingList->SetActive(tab == Ranking);
    partyScroller->SetActive(tab != Ranking);
}

// Returns the controller's own list, not a copy, so a caller that changes it changes the shared
// data. Ranking has records of another type and is filled by OnRankingClick instead.
std::vector<PartyRef>& PartyCenterPartiesPanel::ListOf(Tab tab) const {
    PartyCenterController& center = Center();
    switch (tab) {
        case MyParties: return center.ladyParties;
        case Invitations: return center.partyInvitations;
        case BestParties: return center.bestParties;
        default: return center.allParties;
    }
}

void PartyCenterPartiesPanel::OnPartiesTabClick(Tab tab) {
    if (currentTabIndex == tab) return;
    if (tab == AllParties && Ports::tutorial->Exists()) TutorialData.isPartyCenterAllPartiesOpened = true;
    SelectTab(tab);
    goNoResults->SetActive(false);
    scrollManager->ClearScroller();
    // During an update the tab is marked and emptied but not filled from the old lists;
    // ReloadPanelWithUpdatedData runs it again with the new ones.
    if (isUpdatingPartiesData) return;
    CalculatePartyScrollItemsHeights(ListOf(tab));
    if (tab == MyParties && Center().ladyParties.empty()) ShowNoResults("partycenter_no_my_parties");
    if (tab == Invitations && Center().partyInvitations.empty()) ShowNoResults("partycenter_no_invitations");
}

void PartyCenterPartiesPanel::OnRankingClick() {
    if (currentTabIndex == Ranking) return;
    SelectTab(Ranking);
    goNoResults->SetActive(false);
    rankingRecycledList.data = Center().ranking;
    rankingRecycledList.ReloadData();
    // The ranking has nothing to measure, so a loading sign that a party list left up must not stay over it.
    goLoading->SetActive(false);
    if (Center().ranking.empty()) ShowNoResults("party_center_empty_ranking");
}

void PartyCenterPartiesPanel::ShowNoResults(std::string_view tag) {
    goNoResults->SetActive(true);
    txtNoResults->SetText(Translate(tag));
}

// Measuring: a cell's height depends on its party, and on whether it opens a section of the list.

void PartyCenterPartiesPanel::CalculatePartyScrollItemsHeights(std::vector<PartyRef> parties) {
    // The list comes by value: the copy ends up in the scroll manager, while the records in it are
    // shared, so heights and flags set here are seen by the controller's lists too.
    bool sawRunning = false;
    bool sawPlanned = false;
    bool sawFinished = false;
    for (const PartyRef& party : parties) {
        // Zero means not measured yet. A measured party keeps its height and its section flags,
        // and takes no part in choosing the section openers of this run.
        if (party->dataCellHeight != 0) continue;
        if (party->partyStatus == Status::Running) {
            party->isFirstOngoingParty = !std::exchange(sawRunning, true);
        } else if (party->partyCategory != Category::BridesmaidHelp) {
            // Of the parties planned, planned, finished, finished, the first opens the upcoming
            // section and the third the past one; the second and fourth get both flags cleared.
            // The bride she helps stands outside the sections.
            if (!sawPlanned && party->partyStatus == Status::Planning) {
                sawPlanned = true;
                party->isFirstUpcomingParty = true;
            } else if (sawFinished || party->partyStatus != Status::Finished) {
                party->isFirstUpcomingParty = party->isFirstPastParty = false;
            } else {
                sawFinished = true;
                party->isFirstPastParty = true;
            }
        }
        // The flags have to be settled by now, as a heading makes the cell taller.
        party->dataCellHeight = MeasureCell(*party);
    }
    goLoading->SetActive(false);
    scrollManager->Show(std::move(parties));
}

float PartyCenterPartiesPanel::MeasureCell(const PartyData& party) {
    const char* path = PartyCenterPartiesScrollManager::TemplateOf(party);
    // One cell per template is made on first need and then kept, so a long list is measured with a
    // handful of cells. If the template can't be created, the height stays 0 and the party is
    // measured again next time.
    Ref<Node>& cell = measuringCellsByTemplate[path];
    if (!cell) cell = Templates::Create(path, measuringCells.Get());
    if (!cell) return 0;
    // Populate keeps the record it is given, so the measuring cell gets a copy of its own. The
    // null panel leaves that cell's buttons without effect.
    const auto record = std::make_shared<PartyData>(party);
    if (auto* running = cell->Get<PartyInProgressScrollItem>())
        running->ShowHeadings(party);
    else if (auto* item = cell->Get<PartiesScrollItem>())
        item->Populate(record, nullptr);
    // The layout is rebuilt after the texts and pieces have changed, so that the height read next
    // belongs to this party and not to the one measured before.
    Layout::Rebuild(*measuringCells);
    return Layout::Measure(*cell, Axis::Vertical).preferred;
}

// Invitations

void PartyCenterPartiesPanel::ShowInvitation(const PartyRef& party) {
    // Accept and reject act on this record, and OnInvitationPictureShown reads its addresses, so
    // it is set before any picture is asked for.
    selectedData = party;
    invitationPopup->Show();
    txtInvitationTitle->SetText(party->invitationTitle);
    txtInvitationContent->SetText(party->invitationContent);
    txtInvitationStartTime->SetText(
        Translate("partycenter_invitation_start_time", FormatDateTime(party->fromDate, "%d.%m.%Y, %H:%M")));
    goInvitationLoading->SetActive(true);
    ShowInvitationPicture(*imgInvitationBg,
                          party->invitationBgImgUrl.empty() ? "" : WebCom::IMG_URL + party->invitationBgImgUrl);
    ShowInvitationPicture(*imgInvitationLady, party->hostLadyImgUrl);
    ShowInvitationPicture(*imgInvitationBoyfriend, party->hostLadyBoyImgUrl);
    // Checked once without waiting for a callback: if neither the lady nor the boyfriend has an
    // address, the loading sign goes at once.
    OnInvitationPictureShown();
}

void PartyCenterPartiesPanel::ShowInvitationPicture(PictureView& picture, const std::string& uri) {
    picture.Load(uri, {this, &PartyCenterPartiesPanel::OnInvitationPictureShown});
}

void PartyCenterPartiesPanel::OnInvitationPictureShown() {
    // A host without a boyfriend has no picture of him to wait for.
    const auto isDone = [](const PictureView& picture, const std::string& uri) {
        return uri.empty() || !IsBlank(picture.Frames());
    };
    // Runs after each of the three pictures, and the sign goes when the lady and the boyfriend are
    // both done, in whatever order they come. The background isn't waited for.
    if (selectedData && isDone(*imgInvitationLady, selectedData->hostLadyImgUrl) &&
        isDone(*imgInvitationBoyfriend, selectedData->hostLadyBoyImgUrl))
        goInvitationLoading->SetActive(false);
}

void PartyCenterPartiesPanel::CloseInvitation() {
    // This is also connected to the popup's onHide, so a popup that is already hiding must not be
    // told to hide again.
    if (invitationPopup->node->IsActive() && !invitationPopup->HidingInProgress) invitationPopup->Hide();
    After(0.5f, [this] {
        // If an invitation has been opened again within the half second, its pictures are in use
        // and must stay.
        if (invitationPopup->node->IsActive()) return;
        for (PictureView* picture : {imgInvitationBg.Get(), imgInvitationLady.Get(), imgInvitationBoyfriend.Get()})
            picture->Clear();
    });
}

void PartyCenterPartiesPanel::RemoveInvitation(const PartyRef& party) {
    std::erase(Center().partyInvitations, party);
    // The scroll manager holds its own copy of the list, so the party has to leave both. Erasing a
    // party that isn't there changes nothing.
    std::erase(scrollManager->partiesList, party);
    scrollManager->ReloadFromCurrentPosition();
    // An answer may come after she has moved to another tab, where the notice about invitations
    // would be out of place.
    if (Center().partyInvitations.empty() && currentTabIndex == Invitations)
        ShowNoResults("partycenter_no_invitations");
}

void PartyCenterPartiesPanel::RequestMainData() {
    isUpdatingPartiesData = true;
    goLoading->SetActive(true);
    // The lists shown stay, and the sign goes, however the request ends; an answer then shows its lists.
    Center().GetPartyCenterData({.onEnd = {this, [this] {
                                               isUpdatingPartiesData = false;
                                               goLoading->SetActive(false);
                                           }}});
}

void PartyCenterPartiesPanel::AcceptInvitationClicked() {
    if (!selectedData || isButtonClicked) return;
    WebCom::instance->Request(
        &answers, "partycenter/invitations/accept", {{"party_id", selectedData->partyId}},
        [this, party = selectedData](const Json& answer) { OnAcceptInvitationDone(party, answer); },
        {.holding = isButtonClicked});
}

void PartyCenterPartiesPanel::OnAcceptInvitationDone(const PartyRef& party, const Json& answer) {
    if (!answer.IsObject() || !answer.Has("status")) return;
    // The message is shown for a refusal as well; only an accepted answer closes the popup and
    // removes the invitation.
    ShowMessage(answer);
    if (!IsAccepted(answer)) return;
    invitationPopup->Hide();
    // The invitation leaves the list right away, without waiting for the fresh data requested
    // next.
    RemoveInvitation(party);
    RequestMainData();
}

void PartyCenterPartiesPanel::RejectInvitationClicked() {
    // Accepting and rejecting, for parties and bridesmaids alike, share this one guard, so while
    // one answer is awaited the others send nothing.
    if (!selectedData || isButtonClicked) return;
    WebCom::instance->Request(
        &answers, "partycenter/invitations/reject", {{"party_id", selectedData->partyId}},
        [this, party = selectedData](const Json& answer) { OnRejectInvitationDone(party, answer); },
        {.holding = isButtonClicked});
}

void PartyCenterPartiesPanel::OnRejectInvitationDone(const PartyRef& party, const Json& answer) {
    if (!IsAccepted(answer)) return;
    NotifyMessage(answer);
    RemoveInvitation(party);
    invitationPopup->Hide();
}

void PartyCenterPartiesPanel::AcceptBridesmaidInvitation(const PartyRef& party) {
    if (isButtonClicked) return;
    WebCom::instance->Request(&answers, "party/planning/bridesmaid/accept/invitation", {{"party_id", party->partyId}},
                              [this, party](const Json& answer) { OnAcceptBridesmaidDone(party, answer); },
                              {.holding = isButtonClicked});
}

void PartyCenterPartiesPanel::OnAcceptBridesmaidDone(const PartyRef& party, const Json& answer) {
    // A refusal shows its message and leaves the invitation in the list, so she can still answer
    // it.
    if (!IsAccepted(answer)) return ShowMessage(answer);
    if (answer.Has("message"))
        GUIManager::instance->ShowTutorialPopup(answer["message"].Text(), Translate("global_ok"), {});
    RemoveInvitation(party);
    RequestMainData();
}

void PartyCenterPartiesPanel::RejectBridesmaidInvitation(const PartyRef& party) {
    if (isButtonClicked) return;
    WebCom::instance->Request(&answers, "party/planning/bridesmaid/reject/invitation", {{"party_id", party->partyId}},
                              [this, party](const Json& answer) { OnRejectBridesmaidDone(party, answer); },
                              {.holding = isButtonClicked});
}

void PartyCenterPartiesPanel::OnRejectBridesmaidDone(const PartyRef& party, const Json& answer) {
    if (!IsAccepted(answer)) return;
    NotifyMessage(answer);
    RemoveInvitation(party);
}

// The bride whom she helps

void PartyCenterPartiesPanel::BridesmaidConfirmLeave(const PartyRef& party) {
    GUIManager::instance->OpenConfirmationPopup(
        Translate("partycenter_bridesmaid_confirm_leave"),
        {this, [this, party] {
             // The request is sent only from the popup's confirmation; until then nothing has
             // changed.
             WebCom::instance->Request(
                 &answers, "partycenter/leave/as/bridesmaid", {{"party_id", party->partyId}, {"step", "bridesmaids"}},
                 [this](const Json& answer) { OnLeaveAsBridesmaidDone(answer); }, {.holding = isButtonClicked});
         }});
}

void PartyCenterPartiesPanel::OnLeaveAsBridesmaidDone(const Json& answer) {
    if (!answer.IsObject() || !answer.Has("status")) return;
    // The fetch goes straight to the controller, without the loading sign and the update flag of
    // RequestMainData, so tabs can still be filled meanwhile.
    if (IsAccepted(answer)) Center().GetPartyCenterData();
    ShowMessage(answer);
}

void PartyCenterPartiesPanel::GoHelpBrideWithPlanning(const PartyRef& party) {
    Center().OpenBridesmaidTasks(party->partyId);
}

// Pictures and albums

void PartyCenterPartiesPanel::ShowPhoto(const PartyRef& party) {
    // A party without a photo has none to wait for.
    if (isWaiting || party->photoUrl.empty()) return;
    selectedData = party;
    goLoading->SetActive(true);
    // A photo that times out never arrives; its loading sign goes all the same.
    WebCom::instance->TextureRequest(
        &answers, party->photoUrl,
        [party](const FrameList& frames) {
            auto* popup = Templates::Create<PhotoPopup>(PhotoPopup::kTemplate,
                                                        GUIManager::instance->goScreenSafeAreaContainer.Get());
            // The caption comes from the captured party, so it fits the photo even if selectedData
            // has changed since the tap.
            if (popup) popup->Set(frames, party->partyName);
        },
        {.holding = isWaiting, .onEnd = {&answers, [this] { goLoading->SetActive(false); }}});
}

void PartyCenterPartiesPanel::OpenGallery(const std::string& partyId) {
    if (partyGalleryPanel) partyGalleryPanel->OpenGallery(partyId);
}

// The pointer leads into the cache and is good only until Close clears it, so it shouldn't be
// kept. Null means that no picture is stored for this lady.
const FrameList* PartyCenterPartiesPanel::CachedLadyImage(const std::string& ladyId) const {
    const auto found = activePartiesLadyImages.find(ladyId);
    return found == activePartiesLadyImages.end() ? nullptr : &found->second;
}

void PartyCenterPartiesPanel::CacheLadyImage(const std::string& ladyId, const FrameList& frames) {
    // Blank frames are not stored, so a picture that failed can be asked for again. The first
    // picture stored for a lady stays until the panel closes.
    if (!IsBlank(frames)) activePartiesLadyImages.try_emplace(ladyId, frames);
}

// Running parties

void PartyCenterPartiesPanel::OnActivePartyExpiration(const std::string& partyId) {
    PartyCenterController& center = Center();
    // The controller's lists are passed to EndParty before the reload, because the tab is filled
    // from them.
    PartyCenterRules::EndParty(partyId, center.ladyParties, center.allParties);
    ReloadSelectedTab();
}

void PartyCenterPartiesPanel::OnActivePartyClicked(const PartyRef& party) {
    Center().LoadParty(party);
}

} // namespace velmora
