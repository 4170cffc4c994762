/*
 * Fills a cell with one running party and keeps its countdown going. Taps and the end of the time
 * go to the panel when Populate was given one. Without a panel the cell acts alone: it hides
 * itself when the time is up, and a tap leaves the party in PartyHandOver before changing scene.
 */
#include "party/center/lists/PartyInProgressScrollItem.h"

#include "core/state/PartyHandOver.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "party/center/PartyCenterController.h"
#include "party/center/lists/PartyCenterPartiesPanel.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(PartyInProgressScrollItem);

void PartyInProgressScrollItem::OnCreate() {
    btnPartyInProgress->onClick.Connect(this, &PartyInProgressScrollItem::OnPartyInProgressClick);
    txtTimeLeft->onTick.Connect(this, [this](int) {
        // Ticks also refresh the record itself, which others may hold, and not just the label.
        // There is no record until the first Populate.
        if (partyData) partyData->UpdateTimeLeft();
    });
}

void PartyInProgressScrollItem::Populate(const PartyRef& party, PartyCenterPartiesPanel* panel) {
    partyData = party;
    mainPanel = panel;
    // OnTimeUp may have hidden this node for an earlier party, so filling it again has to show it.
    node->SetActive(true);
    txtLadyName->SetText(party->ladyName);
    txtPartyType->SetText(Translate(fmt::format("party_type_{}", static_cast<int>(party->partyType))));
    txtGuests->SetText(Utilities::FormatNumbers(party->guestsCount, true, false));
    txtLikes->SetText(Utilities::FormatNumbers(party->votesCount, true, false));
    ShowHeadings(*party);
    ShowHostPicture();
    // A party whose time was never told shows 00:00:00, and never ends here.
    if (party->partyTimeLeft <= 0) return txtTimeLeft->StopCountdown();
    txtTimeLeft->StartCountdown(party->UpdateTimeLeft(), {this, &PartyInProgressScrollItem::OnTimeUp});
}

void PartyInProgressScrollItem::ShowHeadings(const PartyData& party) {
    const bool isOwnList = party.partyCategory == PartyData::PartyCategory::LadyParty;
    // At most one heading shows. With isFirstOngoingParty set, a LadyParty gets myPartyStatus and
    // any other category gets goOngoingParties; without it both stay hidden.
    myPartyStatus->SetActive(isOwnList && party.isFirstOngoingParty);
    goOngoingParties->SetActive(!isOwnList && party.isFirstOngoingParty);
}

void PartyInProgressScrollItem::ShowHostPicture() {
    if (partyData->hostLadyImgUrl.empty()) return imgHostLady->Clear();
    if (mainPanel) {
        if (const FrameList* cached = mainPanel->CachedLadyImage(partyData->ladyId)) return imgHostLady->Show(*cached);
    }
    // The id is copied into the callback, so the cache key stays the lady for whom the load was
    // started, whatever partyData points to when the picture arrives.
    const std::string ladyId = partyData->ladyId;
    imgHostLady->Load(partyData->hostLadyImgUrl, {this, [this, ladyId] {
                                                      if (mainPanel)
                                                          mainPanel->CacheLadyImage(ladyId, imgHostLady->Frames());
                                                  }});
}

void PartyInProgressScrollItem::OnTimeUp() {
    partyData->UpdateTimeLeft();
    if (mainPanel) return mainPanel->OnActivePartyExpiration(partyData->partyId);
    node->SetActive(false);
}

void PartyInProgressScrollItem::OnPartyInProgressClick() {
    if (!partyData) return;
    if (mainPanel) return mainPanel->OnActivePartyClicked(partyData);
    // Both fields have to be filled before the transition starts, since the next scene is meant to
    // find the party there.
    PartyHandOver.openPartyOnLoad = true;
    PartyHandOver.partyOnLoadData = *partyData;
    GUIManager::instance->TransitionToNextScene("PartyCenter", true);
}

} // namespace velmora
