#pragma once

#include <map>
#include <string>

#include "core/pictures/FrameList.h"
#include "core/state/records/PartyData.h"
#include "engine/ui/Label.h"
#include "party/center/lists/PartyCenterPartiesScrollManager.h"
#include "party/center/records/BestPartyRankingData.h"
#include "ui_kit/lists/RecycledListController.h"
#include "ui_kit/panels/PanelController.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/tabs/UnderlineTab.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

class PartyCenterController;
class PartyCenterPartyGalleryPanel;

/// The parties in five tabs: her own (with the bride whom she helps), her invitations, the ranking of the best
/// parties, the best parties of past months and all running parties. It lives as long as the scene.
class PartyCenterPartiesPanel : public PanelController {
public:
    enum Tab { MyParties = 0, Invitations = 1, Ranking = 2, BestParties = 3, AllParties = 4 };

    void Open() override;
    void Close() override;

    /// Shows the chosen tab again from the controller's lists.
    void ReloadSelectedTab();
    void ReloadPanelWithUpdatedData();
    void InitiateRankingScroller();

    void OnMyPartiesClick() { OnPartiesTabClick(MyParties); }
    void OnInvitesClick() { OnPartiesTabClick(Invitations); }
    void OnRankingClick();
    void OnBestPartiesClick() { OnPartiesTabClick(BestParties); }
    /// Also tells a running tutorial that she has seen them.
    void OnAllPartiesClick() { OnPartiesTabClick(AllParties); }

    // For the cells
    void ShowInvitation(const PartyRef& party);
    void AcceptBridesmaidInvitation(const PartyRef& party);
    void RejectBridesmaidInvitation(const PartyRef& party);
    void BridesmaidConfirmLeave(const PartyRef& party);
    void GoHelpBrideWithPlanning(const PartyRef& party);
    void ShowPhoto(const PartyRef& party);
    void OpenGallery(const std::string& partyId);
    void OnActivePartyExpiration(const std::string& partyId);
    void OnActivePartyClicked(const PartyRef& party);
    /// The host pictures of the running parties' cells, by lady; kept until the panel closes.
    const FrameList* CachedLadyImage(const std::string& ladyId) const;
    void CacheLadyImage(const std::string& ladyId, const FrameList& frames);

    // The invitation popup's buttons
    void AcceptInvitationClicked();
    void RejectInvitationClicked();
    void CloseInvitation();

    int currentTabIndex = -1;
    /// New main data is on its way; the tab waits for it.
    bool isUpdatingPartiesData = false;

private:
    void OnCreate() override;

    void OnPartiesTabClick(Tab tab);
    void SelectTab(Tab tab);
    std::vector<PartyRef>& ListOf(Tab tab) const;
    void CalculatePartyScrollItemsHeights(std::vector<PartyRef> parties);
    float MeasureCell(const PartyData& party);
    void ShowNoResults(std::string_view tag);
    void RemoveInvitation(const PartyRef& party);
    void RequestMainData();
    void OnAcceptInvitationDone(const PartyRef& party, const Json& answer);
    void OnRejectInvitationDone(const PartyRef& party, const Json& answer);
    void OnAcceptBridesmaidDone(const PartyRef& party, const Json& answer);
    void OnRejectBridesmaidDone(const PartyRef& party, const Json& answer);
    void OnLeaveAsBridesmaidDone(const Json& answer);
    void ShowInvitationPicture(PictureView& picture, const std::string& uri);
    void OnInvitationPictureShown();
    PartyCenterController& Center() const;

    PIECES(UnderlineTab, goTabs);
    PIECE(PartyCenterPartiesScrollManager, scrollManager);
    PIECE(ListView, rankingList);
    PIECE(Node, partyScroller);
    PIECE(Node, measuringCells);
    PIECE(Node, goNoResults);
    PIECE(Label, txtNoResults);
    PIECE(Node, goLoading);
    OPTIONAL_PIECE(PartyCenterPartyGalleryPanel, partyGalleryPanel);

    // The invitation popup
    PIECE(PopupController, invitationPopup);
    PIECE(Label, txtInvitationTitle);
    PIECE(Label, txtInvitationContent);
    PIECE(Label, txtInvitationStartTime);
    PIECE(PictureView, imgInvitationBg);
    PIECE(PictureView, imgInvitationLady);
    PIECE(PictureView, imgInvitationBoyfriend);
    PIECE(Node, goInvitationLoading);
    PIECE(Button, btnInvitationAccept);
    PIECE(Button, btnInvitationReject);

    RecycledListController<BestPartyRankingData> rankingRecycledList;
    PartyRef selectedData;
    std::map<std::string, FrameList, std::less<>> activePartiesLadyImages;
    /// A best party's photo is on its way to the photo popup.
    TapGuard isWaiting;
    TapGuard isButtonClicked;
    /// Measuring cells of each template, made when first needed.
    std::map<std::string, Ref<Node>, std::less<>> measuringCellsByTemplate;
    Lifetime answers;
};

} // namespace velmora
