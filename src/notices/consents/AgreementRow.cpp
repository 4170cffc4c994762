/*
 * Prepares one agreement row for its document and plays an effect when its tick is missing.
 */
#include "notices/consents/AgreementRow.h"

#include "ui_kit/controls/ServerLink.h"
#include "ui_kit/effects/InvalidActionEffect.h"

namespace velmora {

REGISTER_COMPONENT(AgreementRow);

void AgreementRow::OnCreate() {
    if (btnDocument) btnDocument->onClick.Connect(this, [this] { ServerLink::OpenAddress(link); });
}

void AgreementRow::Offer(std::string documentLink) {
    link = std::move(documentLink);
    SetActive(true);
    checkbox->SetIsOn(false);
    // ConsentsPopup locks the boxes when it sends, so a row offered again must be unlocked.
    checkbox->SetInteractable(true);
}

void AgreementRow::PointOut() {
    invalidActionEffect->Play();
}

} // namespace velmora
