/*
 * Fills the row of a running event and keeps its token count current while it is shown.
 * `PopulateData` stores the record first, since the tap, the token listening and the description
 * all read from it. The row destroys its own node when its countdown ends.
 */
#include "events/popup/rows/EventsPopupEventView.h"

#include "base/Strings.h"
#include "core/ports/Signals.h"
#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(EventsPopupEventView);

void EventsPopupEventView::OnCreate() {
    // Hands over the row itself, so that a listener can read its `data`.
    button->onClick.Connect(this, [this] { onClick(this); });
}

// A row that is hidden, as on the boutique's tab, does not listen for its tokens; shown again, it listens again.
void EventsPopupEventView::OnEnable() {
    ListenForTokens();
}

void EventsPopupEventView::OnDisable() {
    Ports::OnNftsUpdateHandlers.Disconnect(this);
}

void EventsPopupEventView::ListenForTokens() {
    // Disconnecting first keeps a repeated call from connecting twice, and stops a row that is
    // refilled with an event without tokens.
    Ports::OnNftsUpdateHandlers.Disconnect(this);
    if (data.hasNFT) Ports::OnNftsUpdateHandlers.Connect(this, &EventsPopupEventView::UpdateNftCounter);
}

void EventsPopupEventView::PopulateData(const EventsPopupEventData& event) {
    data = event;
    Translation::SetText(txtName, data.title);
    Translation::SetText(txtInfo,
                         data.typeTranslated.empty() ? Translate("hud_eventspopup_event_info") : data.typeTranslated);
    goFreeTry->SetActive(data.hasFreeTry);
    goNft->SetActive(data.hasNFT);
    if (data.hasNFT) {
        txtNft->SetText(Translate("event_dice_available_nft", data.availableNFTs));
    }
    // `OnEnable` may have run before the record was in, when `hasNFT` was still false.
    ListenForTokens();
    ShowDescription();
    picture->Load(data.thumbUrl.empty() ? "/img/mobile/events/" + data.id + "/thumb.png" : data.thumbUrl);
    // With 0 seconds or fewer no countdown starts, so the row stays.
    if (data.timeLeft > 0) timer->StartCountdown(data.timeLeft, {this, [this] { node->Destroy(); }});
}

void EventsPopupEventView::UpdateNftCounter(const Json& args) {
    txtNft->SetText(Translate("event_dice_available_nft", args.TryGetInt("remaining")));
}

void EventsPopupEventView::ShowDescription() {
    const std::string tag = "hud_eventspopup_event_description_" + data.id;
    const std::string description = Translate(tag);
    // A translation equal to its own tag, whatever the case of its letters, counts as missing and
    // hides the description.
    const bool exists = ToLower(description) != ToLower(tag);
    goDescription->SetActive(exists);
    if (exists) Translation::SetText(txtDescription, description);
}

} // namespace velmora
