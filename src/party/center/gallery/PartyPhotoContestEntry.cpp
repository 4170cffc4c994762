/*
 * Shows one contest photo with its lady's name, level and votes, and leads taps to the large
 * picture, the lady's profile or a vote. The entry shares the photo's data with the panel, so once
 * the panel has changed the votes there, filling the entry again from the same data shows them.
 */
#include "party/center/gallery/PartyPhotoContestEntry.h"

#include "base/Unicode.h"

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
    txtLadyNameLevel->SetDirection(Label::Direction::Language);
    // The name is isolated so that its writing direction cannot disturb the level after it: a name
    // Ada at level 12 reads "Ada (12)".
    txtLadyNameLevel->SetText(Isolated(data->ladyName) + " (" + level + ")");
    txtVotesCount->SetText(Utilities::FormatNumbers(data->votesCount));
    // Held or downloaded, the picture comes the same way, and takes its own shape.
    rawImgLadyPic->Load(data->photoUrl, {this, &PartyPhotoContestEntry::FitPicture});
    if (btnVote) btnVote->SetInteractable(data->canVote);
}

void PartyPhotoContestEntry::FitPicture() {
    const SpritePtr sprite = FirstSprite(rawImgLadyPic->Frames());
    // Without a picture there is nothing to measure, and a height of zero would be divided by
    // below.
    if (!sprite || sprite->Size().y <= 0) return;
    // As tall as its frame, and as wide as its proportions make it, up to the frame's width.
    const Vec2 frame = rawImgLadyPic->node->Parent()->Size();
    const float aspect = sprite->Size().x / sprite->Size().y;
    const float width = std::min(frame.x, aspect * frame.y);
    // The height follows from the width, so the proportions hold when the frame's width is the
    // limit. In a frame of 200 by 100, a 300 by 100 picture becomes 200 by about 67, and a 50 by
    // 100 one stays 50 by 100.
    rawImgLadyPic->node->SetSize({width, width / aspect});
}

void PartyPhotoContestEntry::Vote() {
    // Passes the entry itself; the panel reads the photo from it and sends the vote.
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
