#pragma once

#include <string>

#include "core/net/TapGuard.h"
#include "engine/ui/InputField.h"
#include "party/center/records/PartyPhotoContestPhoto.h"
#include "ui_kit/lists/PagedList.h"
#include "ui_kit/panels/PanelController.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

class PartyPhotoContestEntry;
class PartyPhotoContestEntryRow;

/// The voting of a wedding's photo contest: the entries in rows as wide as the panel, page by page or found by the
/// lady's name, until the voting time is up.
class PartyPhotoContestPanel : public PanelController {
public:
    void OpenPhotoContest(const std::string& partyId, int timeLeft);
    void ClosePanel();
    void SearchForLadiesClick();
    void GetNextPagePhotos() { scroller.NextPage(); }
    /// Votes for the photo that the entry shows now; the answer changes that photo, wherever it is shown by then.
    void VoteForLady(const PartyPhotoContestEntry& entry);

    std::string partyId;

private:
    void OnCreate() override;
    void LoadPages(bool isSearch);
    void RequestPage(int page, bool isSearch);
    ListPage<ContestPhotoRef> ReadPage(const Json& answer, bool isSearchResult);
    void OnVoteDone(const ContestPhotoRef& photo, const Json& answer);
    void StartVotingTimer();

    PIECE(ListView, contestList);
    PIECE(PartyPhotoContestEntryRow, rowTemplate);
    PIECE(Timer, txtVotingTimer);
    PIECE(InputField, inputSearch);
    PIECE(Button, btnSearch);
    PIECE(Button, btnClosePanel);
    PIECE(Node, goLoading);

    PagedList<ContestPhotoRef> scroller;
    bool isScrollInitialized = false;
    /// The seconds of voting left when it opened.
    int timeLeft = 0;
    TapGuard isVoting;
};

} // namespace velmora
