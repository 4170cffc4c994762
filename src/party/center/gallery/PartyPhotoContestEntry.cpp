#include "party/center/gallery/PartyPhotoContestEntry.h"

#include "core/pictures/Decoding.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "engine/templates/Templates.h"
#include "engine/ui/layout/Layout.h"
#include "party/center/gallery/PartyPhotoContestPanel.h"
#include "shell/GUIManager.h"
#include "ui_kit/dialogs/PhotoPopup.h"

namespace velmora {

REGISTER_COMPONENT(PartyPhotoContestEntry);

void PartyPhotoContestEntry::OnCreate() {
    btnImage->onClick.Connect(this, &PartyPhotoContestEntry::OnImageClick);
    btnLadyName->onClick.Connect(this, &PartyPhotoContestEntry::OnLadyNameClick);
    if (btnVote) btnVote->onClick.Connect(this, &PartyPhotoContestEntry::Vote);
}

void PartyPhotoContestEntry::PopulateEntry(const ContestPhotoRef& data, PartyPhotoContestPanel* panel) {
    photoData = data;
    contestPanel = panel;
    const std::string level = std::to_string(data->ladyLevel);
    txtLadyNameLevel->SetText(Layout::IsRightToLeft() ? "(" + level + ") " + data->ladyName
                                                      : data->ladyName + " (" + level + ")");
    txtVotesCount->SetText(Utilities::FormatNumbers(data->votesCount));
    // Held or downloaded, the picture comes the same way, and takes its own shape.
    rawImgLadyPic->Load(data->photoUrl, {this, &PartyPhotoContestEntry::FitPicture});
    if (btnVote) btnVote->SetInteractable(data->canVote);
}

void PartyPhotoContestEntry::FitPicture() {
    const SpritePtr sprite = FirstSprite(rawImgLadyPic->Frames());
    if (!sprite || sprite->Size().y <= 0) return;
    const Node* frame = rawImgLadyPic->node->Parent();
    const float height = frame->Size().y;
    rawImgLadyPic->node->SetSize({sprite->Size().x / sprite->Size().y * height, height});
}

void PartyPhotoContestEntry::Vote() {
    if (contestPanel && photoData) contestPanel->VoteForLady(*this);
}

void PartyPhotoContestEntry::OnImageClick() {
    if (!photoData || IsBlank(rawImgLadyPic->Frames())) return;
    auto* popup =
        Templates::Create<PhotoPopup>(PhotoPopup::kTemplate, GUIManager::instance->goScreenSafeAreaContainer.Get());
    if (popup) popup->Set(photoData->photoUrl, photoData->ladyName);
}

void PartyPhotoContestEntry::OnLadyNameClick() {
    if (photoData && !photoData->ladyid.empty()) GUIManager::instance->OpenProfileByLadyId(photoData->ladyid);
}

} // namespace velmora
