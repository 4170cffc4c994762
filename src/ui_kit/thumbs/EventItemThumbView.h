#pragma once

#include <memory>

#include "ui_kit/thumbs/EventItemThumbData.h"
#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {

/// An event's reward, with how much of it the player has collected, as in "Kit/Pictures/EventItemThumb".
class EventItemThumbView : public Component {
public:
    /// The record stays shared with the caller, who sees its progress change. A `thumbTexture` saves the download.
    void PopulateData(std::shared_ptr<EventItemThumbData> inputData, bool hasProgress = false,
                      FrameList thumbTexture = {});
    void PopulateData(EventItemThumbData inputData, bool hasProgress = false, FrameList thumbTexture = {});

    const FrameList& RawImageTextures() const { return itemThumbView->imageHandler->Sprites(); }
    void SetThumb(FrameList texture) { itemThumbView->ShowPicture(std::move(texture)); }
    void ToggleColorCorner(bool isActive) { itemThumbView->ToggleColorCorner(isActive); }
    /// Shows the record's "numAll", for the kinds of item that the player can have several of.
    void LoadItemsCount();

    void SetCollectedStatus(bool newStatus);
    // These return whether the reward is collected now.
    bool ChangeProgress(int newProgress);
    bool AddProgress(int newProgressToAdd) { return ChangeProgress(data->collected + newProgressToAdd); }

    /// With itself, when its node has a button.
    Signal<Ref<EventItemThumbView>> onClick;

    /// Never null.
    std::shared_ptr<EventItemThumbData> data = std::make_shared<EventItemThumbData>();
    PIECE(ItemThumbView, itemThumbView);

private:
    void OnCreate() override;
    void CopyStateFrom(const Component& original) override;

    bool CheckProgress();

    OPTIONAL_PIECE(Node, goCollected);
    PIECE(Node, goProgress);
    PIECE(Label, txtProgress);
};

} // namespace velmora
