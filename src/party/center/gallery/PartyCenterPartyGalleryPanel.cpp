/*
 * Shows one party's photos as a recycled list of two-photo rows and sends the request that keeps a
 * photo in the player's own gallery. Opening stores the party id, puts the list in its loading
 * state and asks for the photos; the answer is parsed into rows and the list reloaded. Cells get a
 * pointer back to the panel and call it when a save button is tapped. Both requests are made with
 * the shared `answers` lifetime, which is renewed on opening and on going back. Scrolling decides
 * when the button that leads back to the top fades in or out.
 */
#include "party/center/gallery/PartyCenterPartyGalleryPanel.h"

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "party/center/gallery/PartyCenterPartyGalleryPhotosCellView.h"

namespace velmora {
namespace {

/// Below this share of the way from the top, the way back up is offered.
constexpr float kGoToTopFrom = 0.95f;
constexpr float kGoToTopSeconds = 0.5f;

} // namespace

REGISTER_COMPONENT(PartyCenterPartyGalleryPanel);

void PartyCenterPartyGalleryPanel::OnCreate() {
    photos.Initiate<PartyCenterPartyGalleryPhotosCellView>(
        photosScroller.Get(), [this](PartyCenterPartyGalleryPhotosCellView& cell, PartyCenterPartyPhotoRow& row) {
            cell.Populate(row, this);
        });
    photosScroller->scroller->onValueChanged.Connect(this, [this](Vec2) { OnScrollChange(); });
    btnGoToTop->onClick.Connect(this, &PartyCenterPartyGalleryPanel::OnGoToTopClick);
    btnBack->onClick.Connect(this, &PartyCenterPartyGalleryPanel::OnBackClick);
}

void PartyCenterPartyGalleryPanel::OpenGallery(const std::string& id) {
    partyId = id;
    Open();
    photos.ShowLoading();
    goLoading->SetActive(true);
    // Renewed before the request that uses it, so that the request belongs to this opening and not
    // to an earlier party's.
    answers.Renew();
    WebCom::instance->Request(&answers, "party/get/photos", {{"party_id", partyId}},
                              [this](const Json& answer) { OnPhotosReceived(answer); },
                              {.onEnd = {this, [this] { goLoading->SetActive(false); }}});
}

void PartyCenterPartyGalleryPanel::OnPhotosReceived(const Json& answer) {
    photos.data = PartyCenterPartyPhotoRow::ParseRows(answer);
    photos.SetLoading(false);
    photos.ReloadData();
}

void PartyCenterPartyGalleryPanel::OnScrollChange() {
    RecyclingScroller& scroller = *photosScroller->scroller;
    if (scroller.ScrollSize() <= 0) return;
    // The list's position counts from its top.
    const bool isNearTop = 1 - scroller.NormalizedScrollPosition() >= kGoToTopFrom;
    // Nothing to do when the button already stands as it should; otherwise each scroll event would
    // restart the fade. At a position of 0.10 the share is 0.90, below 0.95, so a hidden button
    // goes on to be shown; at 0.03 it is 0.97 and a hidden button stays as it is.
    if (isNearTop == !isGoToTopBtnShown) return;
    if (isNearTop) return HideGoToTopButton();
    ShowGoToTopButton();
}

void PartyCenterPartyGalleryPanel::ShowGoToTopButton() {
    isGoToTopBtnShown = true;
    btnGoToTop->SetActive(true);
    // A fade-out may still be running with its handler attached; left there, it would switch the
    // button off when this fade-in finishes.
    tweenAlphaGoToTopBtn->ClearOnFinishEvents();
    tweenAlphaGoToTopBtn->ResetToBeginning();
    tweenAlphaGoToTopBtn->PlayForward();
}

// The button fades out, and goes once it has.
void PartyCenterPartyGalleryPanel::HideGoToTopButton() {
    // Cleared at once and not when the fade ends, so that scrolling down in the middle of the fade
    // can bring the button back.
    isGoToTopBtnShown = false;
    tweenAlphaGoToTopBtn->ClearOnFinishEvents();
    tweenAlphaGoToTopBtn->OnFinish.Connect(this, [this] { btnGoToTop->SetActive(false); });
    tweenAlphaGoToTopBtn->PlayReverse();
}

void PartyCenterPartyGalleryPanel::OnGoToTopClick() {
    photosScroller->scroller->JumpToDataIndex(
        0, {.useSpacing = true, .easing = Easing::InSine, .seconds = kGoToTopSeconds});
}

void PartyCenterPartyGalleryPanel::OnBackClick() {
    // The button goes without a fade here, so the handler of a running one is dropped first.
    tweenAlphaGoToTopBtn->ClearOnFinishEvents();
    btnGoToTop->SetActive(false);
    isGoToTopBtnShown = false;
    answers.Renew();
    Close();
    photos.ClearAndReloadData();
}

void PartyCenterPartyGalleryPanel::SavePhotoToPersonalGallery(const std::string& photoId) {
    // One save at a time, whichever photo it is for: the request below holds this guard, and
    // further taps are ignored meanwhile.
    if (isSaving) return;
    goLoading->SetActive(true);
    WebCom::instance->Request(&answers, "party/add/gallery/photo", {{"party_id", partyId}, {"photo_id", photoId}},
                              [this](const Json& answer) { OnPhotoSaved(answer); },
                              {.holding = isSaving, .onEnd = {this, [this] { goLoading->SetActive(false); }}});
}

void PartyCenterPartyGalleryPanel::OnPhotoSaved(const Json& answer) {
    if (IsAccepted(answer)) NotifyMessage(answer);
}

} // namespace velmora
