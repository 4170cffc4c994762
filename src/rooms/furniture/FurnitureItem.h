#pragma once

#include <optional>
#include <utility>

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
    /// Goes back to `lastPosition`, turned, sized and flipped as it was last loaded or saved.
    void GoToLastPosition();
    void MarkSaved();
    /// The fields that a room sends for it among its changes. The position sent becomes `lastPosition`.
    PostFields SavedFields();
    /// The fields of a room that is sent whole, in the server's order, with `depth` as its depth. The position sent
    /// becomes `lastPosition`.
    PostFields WriteFields(int depth);

    /// The part of the picture that shows something, in its own space.
    Rect VisibleRect() const;
    /// Once its picture is in, it moves as little as it must to stand whole inside the room, unless she has moved it.
    void PlaceWholeInRoom();
    /// As `PlaceWholeInRoom`, but standing whole between these two x of the room, the part of it that she sees: in
    /// the middle of them, and as much of it as fits when it is wider.
    void PlaceWholeInView(float left, float right);
    /// The top-left corner nearest to `position` at which a piece of that size stands whole in the room.
    static Vec2 WholeInRoom(Vec2 position, Vec2 size);
    /// The top-left corner at which a piece of that size stands in the middle of the room's part between `left` and
    /// `right`, whole in the room, at the height nearest to `position`'s.
    static Vec2 WholeInView(Vec2 position, Vec2 size, float left, float right);

    /// Lets a window show the part of the room's view that lies behind it.
    void ShowView(TexturePtr viewTexture);

    /// Its `pose` is the one last loaded or saved.
    FurnitureData data;
    bool haveChanged = false;
    /// Placed from the storage since the last save.
    bool newlyAdded = false;
    bool isSelected = false;
    /// Where a revert takes it back to: as last loaded or saved, or as last sent.
    Vec2 lastPosition;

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
    void TakeDepthFromPlace();
    void ShowPose();
    Vec2 SentPosition();
    void AlignView() const;

    PIECE(DownloadedImageHandler, imageHandler);
    PIECE(Image, image);
    PIECE(DownloadedImageHandler, layerTemplate);
    FurniturePose pose;
    bool hasLoaded = false;
    bool isToBePlacedWhole = false;
    /// The part of the room, from left to right, in which a new piece is to stand whole; none for the whole room.
    std::optional<std::pair<float, float>> placedInView;
};

} // namespace velmora
