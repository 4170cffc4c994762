/*
 * Lays out a cell for every picture at once, then fills in the thumbnails in turn. The answer is
 * the tapped picture's index, or nothing on cancel.
 */
#include "app/services/PictureChooser.h"

#include "core/views/ViewUtilities.h"
#include "engine/ui/graphics/Image.h"
#include "platform/Platform.h"
#include "platform/pictures/PictureDecoder.h"
#include "platform/storage/Files.h"

namespace velmora {

REGISTER_COMPONENT(PictureChooser);

void PictureChooser::Populate(const std::string& title, const std::vector<std::filesystem::path>& pictures) {
    txtTitle->SetText(title);
    btnCancel->onClick.Connect(this, &ServiceView::Dismiss);
    for (const std::filesystem::path& file : pictures) {
        Button* cell = Utilities::AddChild(grid, pictureCell);
        // The index is taken before the cell is added, so the first cell gets 0 and the numbers
        // match the order of pictures.
        cell->onClick.Connect(this, [this, index = cells.size()] { Close(index); });
        cells.push_back({cell->node, file});
    }
    LoadThumbnail(0);
}

// One after another, since a photo is large until it has been shrunk.
void PictureChooser::LoadThumbnail(size_t index) {
    // Ends the chain, and also covers an empty list, since Populate starts at 0 regardless.
    if (index >= cells.size()) return;
    const auto show = [this, index](DecodedPicture& picture) {
        if (picture) {
            Image* image = cells[index].view->Find("imgPicture")->Get<Image>();
            image->SetTexture(Texture::Create(ShrinkToFit(picture.frames.front().picture.ToBitmap(), thumbnailSize)));
        }
        // Reached after a failed decode too, so an unreadable file only leaves its own cell
        // without a thumbnail.
        LoadThumbnail(index + 1);
    };
    Platform::Current().pictures.Decode(ReadFile(cells[index].file).value_or(""), {this, show});
}

} // namespace velmora
