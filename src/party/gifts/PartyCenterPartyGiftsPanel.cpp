/*
 * Shows a party's gifts in three lists and sends one as a present. One index, 0 to 2, ties
 * together the category names, the scrollers, the paged lists and the isRequested flags. Opening
 * resets them all, and a category asks for its first page when it is first selected. A send goes
 * from SendGift through the payment to SendGiftRequest and OnGiftSent, which starts the waiting
 * time and closes the panel.
 */
#include "party/gifts/PartyCenterPartyGiftsPanel.h"

#include "core/net/Answers.h"
#include "core/state/ServerTime.h"
#include "notices/preview/ItemsPreviewPopup.h"
#include "party/gifts/PartyGiftItem.h"
#include "party/running/PartyCenterPartyController.h"

namespace velmora {

namespace {

// The order has to match the indices given to SelectCategory: 0 asks for "available", 1 for "all"
// and 2 for "sent".
constexpr std::array kCategoryNames{PartyCenterPartyGiftsPanel::NotSentCategoryName,
                                    PartyCenterPartyGiftsPanel::AllCategoryName,
                                    PartyCenterPartyGiftsPanel::ReceivedCategoryName};

} // namespace

REGISTER_COMPONENT(PartyCenterPartyGiftsPanel);

void PartyCenterPartyGiftsPanel::OnCreate() {
    if (!partyController) partyController = node->GetInParents<PartyCenterPartyController>();
    for (int index = 0; index < CategoriesCount; ++index) {
        gifts[index].Initiate<PartyGiftItem>(
            giftsScrollers.at(index), [this](PartyGiftItem& cell, PartyGiftData& gift) { cell.Populate(gift, this); });
    }
    // The full height is kept apart, so that each opening subtracts from the same base instead of
    // shrinking the rows further. With a base of 300 and a strip of 80, the host gets 220 and
    // everyone else 300.
    rowHeight = gifts[0].cellHeight;
    // The host's second tab is what she has received, everyone else's the whole list.
    goTabs->onChanged.Connect(this, [this](int tab) { SelectCategory(tab == 0 ? 0 : IsHost() ? 2 : 1); });
    btnClose->onClick.Connect(this, &PartyCenterPartyGiftsPanel::OnBackClick);
    // The pictures of the gifts go with the panel; the next opening asks for every page again.
    onFinishHide.Connect(this, [this] {
        for (PagedList<PartyGiftData>& list : gifts) list.ClearAndReloadData();
    });
}

bool PartyCenterPartyGiftsPanel::IsHost() const {
    // Without a controller or a current party she counts as a guest, not as the host.
    const PartyData* party = partyController ? partyController->currentParty.get() : nullptr;
    return party && party->roleInParty == PartyData::RoleInParty::Host;
}

void PartyCenterPartyGiftsPanel::OpenGiftsPanel() {
    Open();
    goTabAll->SetActive(!IsHost());
    goTabReceived->SetActive(IsHost());
    for (PagedList<PartyGiftData>& list : gifts) list.cellHeight = rowHeight - (IsHost() ? sendRowHeight : 0);
    // With -1 here the SelectCategory(0) below gets past its check for an unchanged index, and
    // with the flags cleared it asks for the first page again.
    currentIndex = -1;
    isRequested = {};
    // A page that is still on its way from an earlier opening is dropped by the next `Load`.
    for (PagedList<PartyGiftData>& list : gifts) list.ClearAndReloadData();
    // The tab is only marked here; the explicit call after it selects the category, so the first
    // load does not depend on a tab change being notified.
    goTabs->SelectTabWithoutNotify(0);
    OnNotSentClick();
}

void PartyCenterPartyGiftsPanel::SelectCategory(int index) {
    if (index == currentIndex) return;
    currentIndex = index;
    for (int each = 0; each < CategoriesCount; ++each) giftsScrollers.at(each)->SetActive(each == index);
    // The exchange sets the flag and returns its old value: the first visit goes on to load, while
    // later ones have already switched the scroller and stop here.
    if (std::exchange(isRequested.at(index), true)) return;

    PagedList<PartyGiftData>& list = gifts.at(index);
    const std::string partyId =
        partyController && partyController->currentParty ? partyController->currentParty->partyId : "";
    list.Load("party/get/gifts", {{"party_id", partyId}, {"tab", kCategoryNames.at(index)}},
              [&list](const Json& answer) {
                  ListPage<PartyGiftData> page;
                  for (const Json& entry : answer["gifts"].Items()) page.records.push_back(PartyGiftData::Parse(entry));
                  // Records already listed plus this page are held against the server's total.
                  // With a count of 25, 20 listed and 5 arriving make 25, so there is no more to
                  // ask for.
                  const auto loaded = std::ssize(list.data) + std::ssize(page.records);
                  page.hasMore = loaded < answer.TryGetInt("count");
                  return page;
              });
}

void PartyCenterPartyGiftsPanel::SendGift(const PartyGiftData& gift) {
    const PartyData* party = partyController ? partyController->currentParty.get() : nullptr;
    // Taps are ignored while a send is under way, without a party, while at least a second of
    // waiting time is left, and for the host.
    if (isWaiting || !party || party->nextSendGiftTimeLeft >= 1 || IsHost()) return;
    const Price& price = gift.price;
    // The wish id is copied, because the action may run after a prompt, when the cell that owns
    // this gift may already show another.
    const Action send{this, [this, wishId = gift.wishId] { SendGiftRequest(wishId); }};
    // Missing emeralds are asked about once, as she ticks it; a gift in diamonds is sent without a question.
    if (price.DiamondsForEmeralds() > 0) return spendingPrompt.CompleteEmeralds(price.amount, send);
    PayOrTopUp(price, Tests::Gems, send);
}

void PartyCenterPartyGiftsPanel::SendGiftRequest(const std::string& wishId) {
    // Checked again, since the payment step may come back later than the tap, with the party gone
    // or another send begun.
    if (isWaiting || !partyController || !partyController->currentParty) return;
    goLoading->SetActive(true);
    // The loading sign is taken down in onEnd and not in OnGiftSent, which returns early on a
    // refused answer. The isWaiting guard passed along is the one that SendGift and this method
    // test.
    WebCom::instance->Request(
        this, "party/send/gift", {{"party_id", partyController->currentParty->partyId}, {"wish_id", wishId}},
        &PartyCenterPartyGiftsPanel::OnGiftSent,
        {.holding = isWaiting, .onEnd = {this, [this] { goLoading->SetActive(false); }}, .refreshesBalances = true});
}

void PartyCenterPartyGiftsPanel::OnGiftSent(const Json& answer) {
    // A refusal leaves the panel open and the waiting time untouched.
    if (!IsAccepted(answer)) return;
    ShowMessage(answer);
    const int seconds = answer.TryGetInt("seconds");
    if (partyController && partyController->currentParty) {
        partyController->currentParty->nextSendGiftTimeLeft = seconds;
        // The party holds the seconds left, the controller the moment they run out: 300 seconds
        // received 1000 seconds after the start give 1300.
        partyController->giftsLockedEndTime = seconds + static_cast<int>(SecondsSinceStart());
    }
    OnBackClick();
}

void PartyCenterPartyGiftsPanel::PreviewGift(const PartyGiftData& gift) {
    ItemsPreviewPopup::Open(gift.previewType, {gift.rawData});
}

void PartyCenterPartyGiftsPanel::OnBackClick() {
    currentIndex = -1;
    Close();
}

} // namespace velmora
