#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/services/ServiceView.h"
#include "engine/ui/Label.h"

namespace velmora {

/// A grid of the user's pictures, of which she picks one.
class PictureChooser : public ServiceView {
public:
    void Populate(const std::string& title, const std::vector<std::filesystem::path>& pictures);

private:
    struct Cell {
        Ref<Node> view;
        std::filesystem::path file;
    };

    void LoadThumbnail(size_t index);

    PIECE(Label, txtTitle);
    PIECE(Node, grid);
    PIECE(Button, pictureCell);
    PIECE(Button, btnCancel);
    /// The longest side of a thumbnail, in pixels.
    PROPERTY(int, thumbnailSize, 320);
    std::vector<Cell> cells;
};

} // namespace velmora
