/*
 * Declares the plate that shows a lady's main data and leads to profiles; UpdateMainInfo fills it
 * whole, and ShowAvatar changes the portrait alone.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace velmora {

class Button;
class DownloadedImageHandler;
class Label;
class LayoutGroup;
class SmallGuildLogoFitter;
struct ProfileData;

/// The plate with the lady's portrait, name, level and club, which opens her profile.
class LadyInfoPanel : public Component {
public:
    void UpdateMainInfo(const ProfileData& profile);
    void ShowAvatar(const std::string& url);

    PIECE(Label, txtLadyName);

private:
    void OnCreate() override;
    void ShowClub(const ProfileData& profile);
    void OnProfileButtonPressed();
    void OnLadyInfoPanelClick();

    PIECE(Button, btnLadyInfo);
    PIECE(Button, btnProfile);
    PIECE(DownloadedImageHandler, rawImgAvatar);
    PIECE(Label, txtLadyLevel);
    PIECE(LayoutGroup, goClubRow);
    PIECE(SmallGuildLogoFitter, clubLogo);
    PIECE(Label, txtClubName);
    // Whose profile the plate opens, kept as text from the last profile shown; empty before the
    // first one.
    std::string ladyId;
};

} // namespace velmora
