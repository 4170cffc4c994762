#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "social/gallery/records/GalleryRows.h"
#include "ui_kit/lists/ListView.h"

namespace velmora {

/// A row of two photos, each with its name, and in her own gallery an options button each.
class GalleryPhotoCell : public CellView {
public:
    void Populate(const PhotosRow& row);
    /// Keeps the picture's proportions at the height of its slot.
    static void ResizePhoto(const SpritePtr& picture, Node& image);

    PIECE(Image, leftImage);
    PIECE(Image, rightImage);
    /// The tutorial points at it.
    PIECE(Button, leftOptionsButton);
    PIECE(Button, rightOptionsButton);
    int leftPhotoId = 0;
    int rightPhotoId = 0;
    PhotosRow currentPhotoData;

protected:
    virtual bool ShortensNames() const = 0;

private:
    void OnCreate() override;
    void OnLeftTextureDone(const SpritePtr& picture, int photoId);
    void OnRightTextureDone(const SpritePtr& picture, int photoId);
    void ShowPicture(Image& image, Node& container, Node& loading, const SpritePtr& picture);
    std::string NameOf(const GalleryPhoto& photo) const;

    void OnLeftPhotoClick();
    void OnRightPhotoClick();
    void OnLeftPhotoOptionsClick();
    void OnRightPhotoOptionsClick();
    void OpenOptions(Button& button, int photoId);

    OPTIONAL_PIECE(Node, options);
    PIECE(Button, btnLeft);
    PIECE(Button, btnRight);
    PIECE(Label, leftName);
    PIECE(Label, rightName);
    PIECE(Node, leftLoading);
    PIECE(Node, rightLoading);
    PIECE(Node, containerPhotoLeft);
    PIECE(Node, containerPhotoRight);
    PIECE(Node, rightFooter);
    PIECE(Node, goImgOverlayRight);
    PhotoClick OnPhotoClick;
    GalleryOptionsClick OnPhotoOptions;
};

/// The panel's photo row, which cuts long names short.
class GalleryPhotosRowCellView : public GalleryPhotoCell {
protected:
    bool ShortensNames() const override { return true; }
};

/// The photo row of another lady's gallery, which shows names whole.
class GalleryPhotosCellView : public GalleryPhotoCell {
protected:
    bool ShortensNames() const override { return false; }
};

} // namespace velmora
