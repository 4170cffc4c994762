/*
 * Switches a tile between its lit and its plain look; both methods set the same five pieces, so
 * either one fully undoes the other and calling one twice changes nothing.
 */
#include "party/planning/views/PackView.h"

namespace velmora {

REGISTER_COMPONENT(PackView);

void PackView::Select() {
    txtAmount->SetColor(highlightColor);
    txtPrice->SetColor(Color::FromBytes(255, 255, 255, 255));
    graphicPriceBackground->SetColor(highlightColor);
    graphicBackground->SetColor(transparent);
    goFrameSelected->SetActive(true);
}

void PackView::Deselect() {
    txtAmount->SetColor(normalColor);
    txtPrice->SetColor(normalColor);
    graphicPriceBackground->SetColor(bottomBarNormalColor);
    graphicBackground->SetColor(Color::FromBytes(255, 255, 255, 255));
    goFrameSelected->SetActive(false);
}

} // namespace velmora
