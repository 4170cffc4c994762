#pragma once

#include "platform/services/PhotoPicker.h"
#include "platform/services/ReviewPrompt.h"
#include "platform/services/ShareSheet.h"
#include "platform/stand_ins/StandInContext.h"

namespace velmora {

/// Shows a sheet where the store would ask for a review.
class ReviewStandIn : public ReviewPrompt {
public:
    explicit ReviewStandIn(StandInContext& context) : context(context) {}

    void RequestFlow(Callback<bool> onDone) override;
    void LaunchFlow(Callback<bool> onDone) override;

private:
    StandInContext& context;
    bool hasFlow = false;
};

/// Offers the newest pictures of the user's picture folder.
class PhotoPickerStandIn : public PhotoPicker {
public:
    explicit PhotoPickerStandIn(StandInContext& context) : context(context) {}

    Permission PickImage(const std::string& title, Callback<std::filesystem::path> onPicked) override;

private:
    std::filesystem::path ScriptedPick(const std::string& outcome) const;

    StandInContext& context;
};

/// Shares a file by saving a copy among the user's pictures.
class ShareSheetStandIn : public ShareSheet {
public:
    explicit ShareSheetStandIn(StandInContext& context) : context(context) {}

    void Share(const std::filesystem::path& file) override;

private:
    StandInContext& context;
};

} // namespace velmora
