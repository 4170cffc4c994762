#pragma once

#include "core/net/PostFields.h"
#include "core/views/DownloadedImageHandler.h"
#include "engine/input/Handlers.h"
#include "engine/ui/graphics/Image.h"
#include "rooms/furniture/FurnitureData.h"

namespace velmora {

/// One object that stands in a room. It reports taps, and follows a finger while it is selected.
class FurnitureItem : public Component, public ClickHandler, public DragHandler {
public:
    /// Takes its place and downloads its pictures.
    void Populate(FurnitureData furniture);
    bool HasLoaded() const { return hasLoaded; }

    const FurniturePose& Pose() const { return pose; }
    /// Also brings a scale that was loaded out of range into it.
    float GetScale();
    /// About its middle.
    void SetScale(float value);
    void SetRotation(float degrees);
    void Flip();
    /// Goes back to how it was last loaded or saved.
    void ResetToPosition();
    void MarkSaved();
    /// The fields that every way of saving a room sends for it.
    PostFields SavedFields();

    /// The part of the picture that shows something, in its own space.
    Rect VisibleRect() const;
    /// Lets a window show the part of the room's view that lies behind it.
    void ShowView(TexturePtr viewTexture);

    /// Its `pose` is the one last loaded or saved.
    FurnitureData data;
    bool haveChanged = false;
    /// Placed from the storage since the last save.
    bool newlyAdded = false;
    bool isSelected = false;

    Action onTapped;
    Action onMoved;

private:
    /// In screen pixels.
    static constexpr float deltaClickThreshold = 5;

    void OnPointerClick(const Pointer& pointer) override;
    bool WantsDrag(const Pointer&) override { return isSelected; }
    void OnDrag(const Pointer& pointer) override;

    void AddLayer(const std::string& url);
    void OnPictureShown();
    void ShowPose();
    void AlignView() const;

    PIECE(DownloadedImageHandler, imageHandler);
    PIECE(Image, image);
    PIECE(DownloadedImageHandler, layerTemplate);
    FurniturePose pose;
    bool hasLoaded = false;
};

} // namespace velmora
