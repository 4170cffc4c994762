#pragma once

#include "avatar/models/LadyModelController.h"
#include "core/net/TapGuard.h"
#include "engine/animation/Animator.h"
#include "engine/ui/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "guilds/records/GuildPanelRecords.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/lists/ListView.h"
#include "ui_kit/lists/RecycledListController.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

class GuildsController;

/// The club's photo book: the members fill one album with photos of their ladies, one each time, each lady resting
/// between her photos, until it holds 50; a full album shows its rewards and the time to the next.
class PhotoBookController : public Component {
public:
    void OnPhotobookClick();
    void BindData(Ref<GuildsController> hub);
    void GetPhotoBookInfo();
    void UpdatePhotobookData(const Json& data, bool isMyLady);
    void UpdateView(bool shouldReloadParticipantsData);
    void OnClickTakePhoto();
    void OnMemberSearch(const std::string& input);
    void PhotoBookOutcome();
    void PlayTakeAPictureAnimation();
    void SetDefaultViewActive(bool isActive);
    bool IsShown() const;
    bool AreParticipantsShown() const;

    PhotoBookData photoBookData;
    Ref<GuildsController> guildsController;
    TapGuard joinShowAlreadyClicked;

    PIECE(PopupController, popupController);

private:
    void OnCreate() override;
    void FirstOpening();
    void ShowParticipants(bool isShown);
    void OnInfoAnswer(const Json& answer);
    void OnJoinAnswer(const Json& answer);
    Routine SortParticipants(bool reload);

    PIECE(Node, layoutGroupRect);
    PIECE(Node, goLoadingCircle);
    PIECE(LadyModelController, ladyController);
    PIECE(Label, txtPhotobookTitle);
    PIECE(Label, txtPhotobookDescription);
    PIECE(Node, goAlbum);
    PIECE(Label, photosLeft);
    PIECE(Slider, sliderPhotosLeft);
    PIECE(Button, btnTakePicture);
    PIECE(Node, goTakePictureButtonContainer);
    PIECE(Timer, countdownToNextJoinShow);
    PIECE(Node, goCountdownToNextJoin);
    PIECE(Timer, countdownToNextPhotoBook);
    PIECE(Node, goCountdownToNextPhotobook);
    PIECE(Node, goFinishedPhotobookInfo);
    PIECE(Label, txtFinishedInfoTitle);
    PIECE(Node, infoLabel);
    PIECE(Node, rewards);
    PIECE(Label, txtDollarsRewardAmount);
    PIECE(Label, txtEmeraldRewardAmount);
    PIECE(Node, goParticipants);
    PIECE(Button, btnParticipants);
    PIECE(Label, txtPopupParticipants);
    PIECE(Label, txtPanelParticipants);
    PIECE(Node, goNoResults);
    PIECE(InputField, inputSearch);
    PIECE(ListView, scroller);
    PIECE(BetweenBase, photoFlash);
    /// The lady's step before the camera, and her fade, which plays backwards as she comes in.
    PIECE(Animator, ladyMovement);
    PIECE(BetweenAlpha, ladyFade);
    RecycledListController<MemberData> participants;
    bool hasOpened = false;
};

} // namespace velmora
