/*
 * Draws one logo part with its mark, and turns the server's shapes into the flat list that the
 * editor picks from.
 */
#include "guilds/logos/LogoView.h"

#include "core/pictures/IconsManager.h"

namespace velmora {

REGISTER_COMPONENT(LogoView);

void LogoView::BindData(const GuildLogoData& data, bool isMarked) {
    logoData = data;
    imgLogo->SetSprite(IconsManager::GetIconClub(data));
    MarkLogo(isMarked);
}

void LogoView::MarkLogo(bool isMarked) {
    markedImage->SetActive(isMarked);
}

void LogoList::Fill(const Json& shapes, const GuildLogoData& current) {
    dataList.clear();
    defaultLogoIndex = -1;
    if (!shapes.IsList()) return;
    for (const Json& shape : shapes.Items()) {
        if (!shape["colors"].IsList()) continue;
        for (const Json& color : shape["colors"].Items()) {
            GuildLogoData part{.id = shape.TryGetString("id"),
                               .type = shape.TryGetString("name"),
                               .num = shape.TryGetString("num"),
                               .color = color.Text()};
            // The index is taken before the part is added: after a first shape with 3 colours, the
            // second colour of the next one gets 4. Without a match it stays -1.
            if (part == current) defaultLogoIndex = static_cast<int>(dataList.size());
            dataList.push_back(std::move(part));
        }
    }
}

} // namespace velmora
