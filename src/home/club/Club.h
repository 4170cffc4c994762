#pragma once

#include "avatar/models/LadyModelController.h"
#include "core/net/TapGuard.h"
#include "engine/ui/graphics/ParticleSystem.h"
#include "home/boyfriend/popups/RewardsInfo.h"
#include "home/club/ClubBoyfriendInfoPanel.h"
#include "home/club/ClubVisitorView.h"
#include "ui_kit/animators/Transitions.h"

namespace velmora {

/// The scene "Clubs", where a lady without a boyfriend looks the boys over and flirts with one.
class Club : public Component {
public:
    /// From right to left.
    PIECES(ClubVisitorView, boyViews);
    PIECE(ScrollView, scrollRectScene);
    PIECE(LadyModelController, ladyView);
    PIECE(ClubBoyfriendInfoPanel, panelBoyInfo);
    PIECE(Group, cgVisitPanel);
    PIECE(Button, btnVisit);
    /// The count of her boyfriends, which the guide's bubbles leave in sight.
    PIECE(Group, cgBoysCountInfo);

private:
    void OnCreate() override;
    void OnStarted() override;
    void OnFrame() override;
    void GetClubBoysDone(const Json& answer);

    // Looking the boys over. Only the places that have one count.
    void OnPressBoyfriend(int index);
    void SelectBoy(int index);
    void Snap(float delta);
    void OnPressCloseBoyfriend();
    void ScrollTo(const Node& target);
    float OffsetOf(const Node& target) const;
    void FadeTo(Ref<Group> group, float alpha, Action onFinish = {});
    ClubVisitorView& SelectedBoy() const { return *boyViews.at(selectedIndex); }

    // Taking one
    void OnBoyFlirtButtonClicked();
    void TakeNewBoyRequestDone(int index, const Json& answer);
    Routine StartRelationshipAnimation();
    void MoveTo(Node& mover, const Node& marker);
    void OnVisitBoyClicked();

    PIECE(RewardsInfo, panelRewardsInfo);
    PIECE(Group, imgBackgroundOverlay);
    PIECE(Label, txtBoysCountInfo);
    PIECE(Button, btnBoysCountInfo);
    PIECE(Button, btnNextBoy);
    PIECE(Button, btnPreviousBoy);
    PIECE(Node, goNoBoys);
    PIECE(Node, trLadyModel);
    PIECE(Thoughts, ladyThoughts);
    PIECE(Node, trRelationshipTargets);
    PIECE(Node, trBoyNearGirlPosition);
    PIECE(Node, trTogetherBoyPosition);
    PIECE(Node, trTogetherGirlPosition);
    PIECE(ParticleSystem, heartsParticles);
    PIECE(Label, txtNewBoyfriendName);
    PROPERTY(Vec2, zoomScale, {1, 1});
    PROPERTY(std::string, audioAmbient, {});

    Transitions transitions;
    int boyCount = 0;
    int selectedIndex = 0;
    bool isZoomed = false;
    /// She has taken him; nothing zooms any more.
    bool isFlirting = false;
    TapGuard isButtonClicked;
};

} // namespace velmora
