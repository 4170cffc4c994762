#pragma once

#include "social/gallery/lists/GalleryAlbumCell.h"
#include "social/gallery/lists/GalleryPhotoCell.h"
#include "social/gallery/records/GalleryRows.h"
#include "ui_kit/lists/RecycledListController.h"

namespace velmora {

/// A gallery list of two-slot rows that asks its owner for the next page when its last rows come into view.
/// `IsLoading()` is the page request under way, which the owner sets and clears.
template <class Row>
class GalleryPagedList : public RecycledListController<std::shared_ptr<Row>> {
    using Base = RecycledListController<std::shared_ptr<Row>>;

public:
    CellView* GetCellView(RecyclingScroller& list, int dataIndex, int cellIndex) override {
        if (!asksAfterFilling) AskNextPageIfDue(dataIndex);
        CellView* cell = Base::GetCellView(list, dataIndex, cellIndex);
        if (asksAfterFilling) AskNextPageIfDue(dataIndex);
        return cell;
    }

    /// The cell that shows the first row, while it is in view.
    template <class View>
    View* FirstRowOf() const {
        if (!this->scroller) return nullptr;
        CellView* cell = this->scroller->GetCellViewAtDataIndex(0);
        return cell ? cell->node->template Get<View>() : nullptr;
    }

    /// Empties the rows and the cells, and starts again at page 1.
    void Restart() {
        this->ClearData();
        this->scroller->ClearAll();
        currentPage = 1;
    }

    /// Raised when the list wants its next page, after `currentPage` has gone up.
    Action onScrollerEnd;
    /// The last page asked, from 1.
    int currentPage = 1;
    /// The pages that the owner expects.
    int pagesCount = 0;

protected:
    GalleryPagedList(int bufferSize, bool waitsForLoading, bool asksAfterFilling)
        : BufferSize(bufferSize), waitsForLoading(waitsForLoading), asksAfterFilling(asksAfterFilling) {}

    virtual bool HasMore() const = 0;

private:
    void AskNextPageIfDue(int dataIndex) {
        const int rows = static_cast<int>(this->data.size());
        if (!HasMore() || dataIndex + BufferSize < rows || currentPage > pagesCount) return;
        if (waitsForLoading && this->IsLoading()) return;
        ++currentPage;
        onScrollerEnd();
    }

    const int BufferSize;
    const bool waitsForLoading;
    const bool asksAfterFilling;
};

/// The player's own albums, in the panel.
class GalleryAlbumsRecycledList : public GalleryPagedList<GalleryAlbumsRowData> {
public:
    GalleryAlbumsRecycledList() : GalleryPagedList(3, true, true) {}
    /// The cell of the first row while it is in view, for the tutorial's hand.
    GalleryAlbumsRowCellView* GetFirstRow() const { return FirstRowOf<GalleryAlbumsRowCellView>(); }
    bool hasMoreAlbums = false;

private:
    bool HasMore() const override { return hasMoreAlbums; }
};

/// The photos of the panel, all of them or those of its open album.
class GalleryPhotosRecycledList : public GalleryPagedList<GalleryPhotosRowData> {
public:
    GalleryPhotosRecycledList() : GalleryPagedList(3, true, false) {}
    GalleryPhotosRowCellView* GetFirstRow() const { return FirstRowOf<GalleryPhotosRowCellView>(); }
    bool hasMorePhotos = false;

private:
    bool HasMore() const override { return hasMorePhotos; }
};

/// Another lady's albums, read only.
class GalleryAlbumsCameraRecycledList : public GalleryPagedList<GalleryAlbumsRowData> {
public:
    GalleryAlbumsCameraRecycledList() : GalleryPagedList(5, false, true) {}
    GalleryAlbumsCellView* GetFirstRow() const { return FirstRowOf<GalleryAlbumsCellView>(); }
    bool hasMoreAlbums = false;

private:
    bool HasMore() const override { return hasMoreAlbums; }
};

/// Another lady's photos, read only. Its pages count from 0 until its owner sets one.
class GalleryPhotosCameraRecycledList : public GalleryPagedList<GalleryPhotosRowData> {
public:
    GalleryPhotosCameraRecycledList() : GalleryPagedList(5, false, false) { currentPage = 0; }
    bool hasMorePhotos = false;

private:
    bool HasMore() const override { return hasMorePhotos; }
};

} // namespace velmora
