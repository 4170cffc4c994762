#pragma once

#include "core/state/records/GuildLogoData.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/scroll/CellView.h"

namespace velmora {

/// One part on offer in the logo editor; the mark shows the part that is picked.
class LogoView : public CellView {
public:
    void BindData(const GuildLogoData& data, bool isMarked);
    void MarkLogo(bool isMarked);

    GuildLogoData logoData;
    PIECE(Image, imgLogo);
    PIECE(Node, markedImage);
};

/// One of the editor's two lists of parts, and the part picked in it.
struct LogoList {
    std::vector<GuildLogoData> dataList;
    std::optional<GuildLogoData> markedData;
    int defaultLogoIndex = -1;
    /// Where a jumped-to cell lands in the view.
    float JumpScrollerOffset = 0;

    /// The answer's parts, one per shape and colour; the club's own part becomes the default.
    void Fill(const Json& shapes, const GuildLogoData& current);
};

} // namespace velmora
