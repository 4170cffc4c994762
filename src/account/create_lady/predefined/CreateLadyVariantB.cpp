/*
 * Keeps a row of ready-made ladies in step with a preview of the chosen one. `ParseLadyVariantB`
 * fills the row and selects the first choice; taps then go through `OnClickLady`, which selects a
 * lady and scrolls to her. `selectedId` tells each cell whether it is the chosen one, and
 * `isLadyLoading` holds taps back from the start of a picture's load until `OnLadyLoaded`.
 */
#include "account/create_lady/predefined/CreateLadyVariantB.h"

#include "account/create_lady/predefined/CreateLadyThumbCellView.h"
#include "avatar/models/BasicModelController.h"
#include "shell/loading/LoadingSparkleController.h"

namespace velmora {
namespace {

constexpr size_t kFirstChosen = 2;
constexpr float kFirstScrollPosition = 0.3f;
constexpr float kJumpSeconds = 0.6f;

/// Where in the view a chosen portrait comes to start; the last two cannot reach the middle.
float RestingPlace(size_t followers) {
    // `followers` is the number of portraits after the chosen one.
    if (followers == 0) return 0.7f;
    return followers == 1 ? 0.6f : 0.4f;
}

} // namespace

REGISTER_COMPONENT(CreateLadyVariantB);

void CreateLadyVariantB::OnCreate() {
    ladiesScroller.Initiate<CreateLadyThumbCellView>(
        ladiesList,
        [this](CreateLadyThumbCellView& cell, CreateLadyThumbData& lady) { cell.Show(lady, lady.id == selectedId); });
    ladiesScroller.onClick.Connect(this, &CreateLadyVariantB::OnClickLady);
    selectedLadyPreview->onImageLoaded = {this, &CreateLadyVariantB::OnLadyLoaded};
}

void CreateLadyVariantB::ParseLadyVariantB(const Json& variantBData) {
    std::vector<CreateLadyThumbData>& ladies = ladiesScroller.data;
    for (const Json& record : variantBData["predefined_ladies_settings"].Items())
        ladies.push_back(CreateLadyThumbData::ParseLadyData(record));
    // With no ladies, `size() - 1` below would wrap around to a huge index.
    if (ladies.empty()) return;
    // Takes the third lady, or the last of a shorter row: with two ladies, the smaller of 2 and 1
    // gives index 1.
    Select(ladies[std::min(kFirstChosen, ladies.size() - 1)]);
    ladiesScroller.scroller->ReloadData(kFirstScrollPosition);
}

void CreateLadyVariantB::OnClickLady(const CreateLadyThumbData& lady) {
    if (isLadyLoading || ladiesScroller.scroller->IsJumping() || lady.id == selectedId) return;
    Select(lady);
    const std::vector<CreateLadyThumbData>& ladies = ladiesScroller.data;
    JumpTo(static_cast<int>(std::ranges::find(ladies, lady.id, &CreateLadyThumbData::id) - ladies.begin()));
}

void CreateLadyVariantB::Select(const CreateLadyThumbData& lady) {
    // Set before the reload, because the cells compare their lady with it as they are bound.
    selectedId = lady.id;
    ladiesScroller.ReloadData();
    selectedLadyPreview->ClearImages();
    // With no picture on its way, the flag has to stay down, or it would go on blocking taps.
    if (lady.ladyImgUrl.empty()) return;
    isLadyLoading = true;
    loadingSparkle->Play();
    selectedLadyPreview->LoadImageFromUrl(lady.ladyImgUrl);
}

void CreateLadyVariantB::OnLadyLoaded() {
    isLadyLoading = false;
    loadingSparkle->Exit();
}

void CreateLadyVariantB::JumpTo(int index) {
    // Of ten ladies, index 9 has 0 followers and rests at 0.7, index 8 has 1 and rests at 0.6, and
    // index 5 has 4 and rests at 0.4.
    ladiesScroller.JumpTo(index, {.scrollerOffset = RestingPlace(ladiesScroller.data.size() - 1 - index),
                                  .easing = Easing::OutBack,
                                  .seconds = kJumpSeconds});
}

} // namespace velmora
