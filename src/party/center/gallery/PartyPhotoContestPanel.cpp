#include "party/center/gallery/PartyPhotoContestPanel.h"

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "party/center/gallery/PartyPhotoContestEntry.h"
#include "party/center/gallery/PartyPhotoContestEntryRow.h"

namespace velmora {

REGISTER_COMPONENT(PartyPhotoContestPanel);

void PartyPhotoContestPanel::OnCreate() {
    btnSearch->onClick.Connect(this, &PartyPhotoContestPanel::SearchForLadiesClick);
    btnClosePanel->onClick.Connect(this, &PartyPhotoContestPanel::ClosePanel);
}

void PartyPhotoContestPanel::OpenPhotoContest(const std::string& id, int secondsLeft) {
    Open();
    if (!isScrollInitialized) {
        // As many entries to a row as the panel's width takes. The width never changes between openings, and the
        // list's cells are copies of the row made here: fitting the row again would only scale it away from them.
        rowTemplate->CalculateOptimalWidth(contestList->scroller->node->Size().x);
        scroller.Initiate<PartyPhotoContestEntry>(
            contestList.Get(),
            [this](PartyPhotoContestEntry& entry, ContestPhotoRef& photo) { entry.PopulateEntry(photo, this); });
        isScrollInitialized = true;
    }
    partyId = id;
    timeLeft = secondsLeft;
    LoadPages(false);
    StartVotingTimer();
}

void PartyPhotoContestPanel::StartVotingTimer() {
    // With no time left it shows none, and stays open.
    if (timeLeft < 1) return txtVotingTimer->StopCountdown();
    txtVotingTimer->StartCountdown(timeLeft, this, {this, &PartyPhotoContestPanel::ClosePanel});
}

void PartyPhotoContestPanel::LoadPages(bool isSearch) {
    scroller.Load({this, [this, isSearch](int page) { RequestPage(page, isSearch); }});
}

void PartyPhotoContestPanel::RequestPage(int page, bool isSearch) {
    const bool isSearchResult = isSearch && page == 1;
    const auto read = [this, isSearchResult](const Json& answer) { return ReadPage(answer, isSearchResult); };
    // A search gives one set of entries; only an answer that says there are more pages on goes on as the contest.
    if (isSearchResult) {
        PostFields fields{{"party_id", partyId}};
        // An empty text goes as no name at all, which is what a request carries of an empty field anyway.
        if (!inputSearch->Text().empty()) fields.Add("name", inputSearch->Text());
        scroller.Request("party/get/searchPhotos", std::move(fields), read);
        return;
    }
    scroller.Request("party/get/photosForContest", {{"party_id", partyId}, {"page", page}}, read);
}

ListPage<ContestPhotoRef> PartyPhotoContestPanel::ReadPage(const Json& answer, bool isSearchResult) {
    PartyPhotoContestPage page = PartyPhotoContestPage::Parse(answer);
    // A search that does not say otherwise is its only page; the contest pages on until one says it is the last.
    const bool isLastPage = page.isLastPage.value_or(isSearchResult || !scroller.hasMore);
    return {std::move(page.photos), !isLastPage};
}

void PartyPhotoContestPanel::SearchForLadiesClick() {
    // The text goes as she typed it, an empty one too: the server decides what it finds.
    LoadPages(true);
}

void PartyPhotoContestPanel::ClosePanel() {
    txtVotingTimer->StopCountdown();
    scroller.ClearAndReloadData();
    Close();
}

void PartyPhotoContestPanel::VoteForLady(const PartyPhotoContestEntry& entry) {
    if (isVoting || !entry.PhotoData()) return;
    goLoading->SetActive(true);
    WebCom::instance->Request(this, "party/photo/vote", {{"party_id", partyId}, {"lady_id", entry.PhotoData()->ladyid}},
                              [this, photo = entry.PhotoData()](const Json& answer) { OnVoteDone(photo, answer); },
                              {.holding = isVoting, .onEnd = {this, [this] { goLoading->SetActive(false); }}});
}

void PartyPhotoContestPanel::OnVoteDone(const ContestPhotoRef& photo, const Json& answer) {
    if (!IsAccepted(answer)) return ShowMessage(answer);
    NotifyMessage(answer);
    photo->canVote = false;
    ++photo->votesCount;
    // Only the entries that still show this photo show it anew.
    for (PartyPhotoContestEntry* entry : contestList->node->GetAllInChildren<PartyPhotoContestEntry>()) {
        if (entry->PhotoData() == photo) entry->Refresh();
    }
}

} // namespace velmora
