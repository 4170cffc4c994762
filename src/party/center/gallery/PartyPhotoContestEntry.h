#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "party/center/records/PartyPhotoContestPhoto.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

class PartyPhotoContestPanel;

/// One lady's photo in the contest, with her name and level, its votes and the button that votes for it.
class PartyPhotoContestEntry : public Component {
public:
    void PopulateEntry(const ContestPhotoRef& data, PartyPhotoContestPanel* panel);
    /// The same photo again, as it now stands.
    void Refresh() { PopulateEntry(photoData, contestPanel.Get()); }

    void Vote();
    void OnImageClick();
    void OnLadyNameClick();

    const ContestPhotoRef& PhotoData() const { return photoData; }

private:
    void OnCreate() override;
    void FitPicture();

    PIECE(Label, txtLadyNameLevel);
    PIECE(Label, txtVotesCount);
    PIECE(PictureView, rawImgLadyPic);
    PIECE(Button, btnImage);
    PIECE(Button, btnLadyName);
    /// A winner's row may have none.
    OPTIONAL_PIECE(Button, btnVote);

    ContestPhotoRef photoData;
    Ref<PartyPhotoContestPanel> contestPanel;
};

} // namespace velmora
