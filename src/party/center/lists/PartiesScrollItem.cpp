/*
 * Turns one party record into the look of a list cell and sends its button taps to the panel.
 * Populate picks one of two containers by category: her own party, or everything else, where a
 * switch on the category decides which pieces show. Cells are filled again and again, so each fill
 * first undoes what the last party left. The handlers read the record and panel kept by Populate,
 * and the panel may be null.
 */
#include "party/center/lists/PartiesScrollItem.h"

#include <chrono>

#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "engine/text/RichText.h"
#include "party/center/lists/PartyCenterPartiesPanel.h"
#include "shell/GUIManager.h"
#include "ui_kit/texts/MarkedName.h"

namespace velmora {
namespace {

using Category = PartyData::PartyCategory;
using Status = PartyData::PartyStatus;
using Type = PartyData::PartyType;

// Gives a translated pattern, into which the callers put the names with Format. A type that is
// neither engagement nor wedding gives an empty pattern.
std::string TypeTitle(Type type, std::string_view engagementTag, std::string_view weddingTag) {
    if (type == Type::Engagement) return Translate(engagementTag);
    if (type == Type::Wedding) return Translate(weddingTag);
    return "";
}

/// "March 2024", as the month that a best party won.
std::string MonthOf(DateTime date) {
    // A calendar date is built from whole days, so the time of day is cut off first. A date in
    // March then gives month 3, which is padded to the key "Global_Month_03".
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(date)};
    const auto month = fmt::format("Global_Month_{:02}", static_cast<unsigned>(day.month()));
    return Translate("partycenter_parties_best_title", Translate(month), static_cast<int>(day.year()));
}

} // namespace

REGISTER_COMPONENT(PartiesScrollItem);

void PartiesScrollItem::OnCreate() {
    for (const Ref<Button>& button : btnPartyItem) button->onClick.Connect(this, &PartiesScrollItem::OnPartyItemClick);
    goRejectButton->onClick.Connect(this, &PartiesScrollItem::OnLeftBtnClick);
    // Accept, view and expand share one handler, as no category shows more than one of them;
    // OnRightBtnClick tells them apart by the party's category.
    goAcceptButton->onClick.Connect(this, &PartiesScrollItem::OnRightBtnClick);
    goViewButton->onClick.Connect(this, &PartiesScrollItem::OnRightBtnClick);
    goExpandButton->onClick.Connect(this, &PartiesScrollItem::OnRightBtnClick);
    btnEngagementPhotos->onClick.Connect(this, &PartiesScrollItem::OnPartyAlbumClick);
    btnWeddingPhotos->onClick.Connect(this, &PartiesScrollItem::OnPartyAlbumClick);
}

void PartiesScrollItem::TakeShapeOf(const PartyRef& party) {
    // While this is set, the fills skip loading and clearing pictures. It must be lowered again
    // afterwards, or the cell's next real fill would show no picture.
    isMeasuring = true;
    Populate(party, nullptr);
    isMeasuring = false;
}

void PartiesScrollItem::Populate(const PartyRef& party, PartyCenterPartiesPanel* panel) {
    partyData = party;
    mainPanel = panel;
    if (party->partyCategory == Category::LadyParty) return ShowOwnParty(*party);
    ShowOtherParty(*party);
}

// Sets each ring, flower and background on or off outright, so nothing stays from the cell's last
// party. The flowers need both the right type and that she is the host; the rings show for guests
// too.
void PartiesScrollItem::ShowOwnParty(const PartyData& party) {
    goMyPartyViewContainer->SetActive(true);
    goOtherPartyViewContainer->SetActive(false);
    txtMyPartyTitle->SetText(party.ladyName + " & " + party.fianceName);
    txtMyPartyStartTime->SetText(FormatDateTime(party.fromDate, "%d.%m.%y") + " | " +
                                 FormatDateTime(party.fromDate, "%H:%M"));
    goMyPartyHostBackground->SetActive(!party.isGuest);
    goMyPartyQuestBackground->SetActive(party.isGuest);
    goEngagementRing->SetActive(party.partyType == Type::Engagement);
    goWeddingRing->SetActive(party.partyType == Type::Wedding);
    goEngagementFlowers->SetActive(party.partyType == Type::Engagement && !party.isGuest);
    goWeddingFlowers->SetActive(party.partyType == Type::Wedding && !party.isGuest);
    // Only the party that opens the upcoming or the past section carries a heading. The panel sets
    // these two flags before it measures the cell, since the heading adds to the height.
    const bool hasHeading = party.isFirstUpcomingParty || party.isFirstPastParty;
    goPartiesStatus->SetActive(hasHeading);
    // Every fill shows its own party's face, or none, whatever the cell showed before.
    if (!isMeasuring) imgAvatar->Load(party.hostLadyAvatarUrl);
    txtMyPartyDescription->SetText(party.description);

    // Albums open only once a party is finished, and the type picks which of the two buttons leads
    // there. Finished parties are also dimmed to 0.7, and planned ones brought back to full.
    const bool isFinished = party.partyStatus == Status::Finished;
    btnWeddingPhotos->SetActive(isFinished && party.partyType == Type::Wedding);
    btnEngagementPhotos->SetActive(isFinished && party.partyType == Type::Engagement);
    if (isFinished || party.partyStatus == Status::Planning) cgMyParty->SetAlpha(isFinished ? 0.7f : 1);
    if (hasHeading)
        txtPartiesStatusTitle->SetText(
            Translate(isFinished ? "party_title_past_parties" : "party_title_upcoming_parties"));
}

// The common starting point for every category of another lady's party: all optional pieces are
// off, and each case then turns on just what it needs. A new optional piece belongs in this list
// too, or it would linger in reused cells.
void PartiesScrollItem::HideOtherPieces() {
    for (Node* piece : {goUpcomingParties.Get(), txtDescription->node, txtStartTime->node, goBottomButtons.Get(),
                        goRejectButton->node, goAcceptButton->node, goViewButton->node, goPreviewPartyContainer.Get(),
                        goExpandButton->node, goPartiesStatus.Get(), goFinishedPartyFilter.Get()})
        piece->SetActive(false);
}

void PartiesScrollItem::SetTopPadding(float padding) {
    for (LayoutGroup* group : {mainLayoutGroup.Get(), descriptionLayoutGroup.Get()}) {
        // The insets are read, changed and written back whole, so the left, right and bottom
        // paddings stay as they were.
        Insets insets = group->Padding();
        insets.top = padding;
        group->SetPadding(insets);
    }
}

void PartiesScrollItem::ShowOtherParty(const PartyData& party) {
    goOtherPartyViewContainer->SetActive(true);
    goMyPartyViewContainer->SetActive(false);
    HideOtherPieces();
    // The default padding comes first because a best party, which replaces it below, may have been
    // the cell's last content.
    SetTopPadding(DefaultPartyItemTopPadding);
    if (!isMeasuring) imgPreviewParty->Clear();

    switch (party.partyCategory) {
        case Category::BestParty:
            txtTitle->SetText(MonthOf(party.fromDate));
            goPreviewPartyContainer->SetActive(true);
            // The preview was cleared above, so until this picture arrives the cell does not show
            // an earlier party's photo.
            if (!isMeasuring) imgPreviewParty->Load(party.photoUrl);
            goExpandButton->SetActive(true);
            txtDescription->SetActive(true);
            txtDescription->SetText(EscapeMarkup(party.partyName));
            SetTopPadding(BestPartyItemTopPadding);
            return;
        case Category::BridesmaidInvite:
            txtTitle->SetText(Translate("party_title_bridesmaid_invitation"));
            txtDescription->SetActive(true);
            txtDescription->SetText(Translate("parties_invite_bridesmaid_desc", EscapeMarkup(party.ladyName)));
            goBottomButtons->SetActive(true);
            goRejectButton->SetActive(true);
            goAcceptButton->SetActive(true);
            return;
        case Category::PartyInvite:
            txtTitle->SetText(Format(
                TypeTitle(party.partyType, "partycenter_parties_title_engagement", "partycenter_parties_title_wedding"),
                MarkedName(party.ladyName)));
            txtDescription->SetActive(true);
            txtDescription->SetText(Translate("partycenter_parties_invite_desc"));
            // An invitation to a party offers only the view button; accepting or rejecting happens
            // in the popup that the panel opens for it.
            goBottomButtons->SetActive(true);
            goViewButton->SetActive(true);
            return;
        // Other ladies' parties have no case of their own and are filled below the switch.
        default: break;
    }
    txtTitle->SetText(Format(
        TypeTitle(party.partyType, "partycenter_parties_all_title_engagement", "partycenter_parties_all_title_wedding"),
        MarkedName(party.ladyName), EscapeMarkup(party.fianceName)));
    goUpcomingParties->SetActive(party.isFirstUpcomingParty || party.isFirstPastParty);
    const std::string when = Coloured("#6B67FD", Utilities::DateAndTime(party.fromDate));
    // The start time was hidden by HideOtherPieces and comes back for finished and planned parties
    // only, with a wording for each.
    if (party.partyStatus == Status::Finished) {
        txtStartTime->SetActive(true);
        txtStartTime->SetText(Translate("partycenter_parties_party_stared", when));
    } else if (party.partyStatus == Status::Planning) {
        txtStartTime->SetActive(true);
        txtStartTime->SetText(Translate("partycenter_parties_party_starts", when));
    }
}

void PartiesScrollItem::OnLeftBtnClick() {
    // The reject button is shown for bridesmaid invitations alone, so no other category has an
    // action here.
    if (mainPanel && partyData->partyCategory == Category::BridesmaidInvite)
        mainPanel->RejectBridesmaidInvitation(partyData);
}

void PartiesScrollItem::OnRightBtnClick() {
    if (!mainPanel) return;
    switch (partyData->partyCategory) {
        case Category::PartyInvite: return mainPanel->ShowInvitation(partyData);
        case Category::BridesmaidInvite: return mainPanel->AcceptBridesmaidInvitation(partyData);
        case Category::BestParty: return mainPanel->ShowPhoto(partyData);
        default: return;
    }
}

void PartiesScrollItem::OnPartyItemClick() {
    OpenLadyProfile();
}

void PartiesScrollItem::OpenLadyProfile() {
    // A record without a lady's id has no profile to open, so the tap does nothing.
    if (partyData && !partyData->ladyId.empty()) GUIManager::instance->OpenProfileByLadyId(partyData->ladyId);
}

void PartiesScrollItem::OnPartyAlbumClick() {
    if (mainPanel) mainPanel->OpenGallery(partyData->partyId);
}

} // namespace velmora
