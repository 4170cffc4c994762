#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "social/gallery/records/GalleryRows.h"
#include "ui_kit/lists/ListView.h"

namespace velmora {

/// A row of two albums: a cover, a name and a count each, and in her own gallery an options button each.
class GalleryAlbumCell : public CellView {
public:
    void Populate(const AlbumsRow& row);

    PIECE(Image, leftImage);
    PIECE(Image, rightImage);
    int leftAlbumId = 0;
    int rightAlbumId = 0;
    bool selectMode = false;

protected:
    /// Whether long names are cut short.
    virtual bool ShortensNames() const = 0;

private:
    void OnCreate() override;
    void ShowLeft(GalleryAlbum& album);
    void ShowRight(GalleryAlbum* album);
    void ShowCover(Image& image, int& shownId, const SpritePtr& cover, int albumId);
    std::string NameOf(const GalleryAlbum& album) const;

    void OnLeftAlbumClick();
    void OnRightAlbumClick();
    void OnLeftAlbumOptionsClick();
    void OnRightAlbumOptionsClick();
    void OpenOptions(Button& button, int albumId);

    OPTIONAL_PIECE(Node, options);
    PIECE(Button, btnLeft);
    PIECE(Button, btnRight);
    OPTIONAL_PIECE(Label, leftName);
    OPTIONAL_PIECE(Label, rightName);
    OPTIONAL_PIECE(Label, leftNumbers);
    OPTIONAL_PIECE(Label, rightNumbers);
    OPTIONAL_PIECE(Node, leftSelect);
    OPTIONAL_PIECE(Node, rightSelect);
    PIECE(Button, leftBtnSelect);
    PIECE(Button, rightBtnSelect);
    OPTIONAL_PIECE(Graphic, rightBackground);
    PIECE(Node, containerAlbumRight);
    AlbumClick OnAlbumClick;
    GalleryOptionsClick OnAlbumOptions;
    AlbumsRow shownRow;
};

/// The panel's album row, which cuts long names short.
class GalleryAlbumsRowCellView : public GalleryAlbumCell {
protected:
    bool ShortensNames() const override { return true; }
};

/// The album row of another lady's gallery, which shows names whole.
class GalleryAlbumsCellView : public GalleryAlbumCell {
protected:
    bool ShortensNames() const override { return false; }
};

} // namespace velmora
