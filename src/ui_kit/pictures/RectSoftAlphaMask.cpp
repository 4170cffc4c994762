/*
 * Reuses the node's mask or adds one on enabling; disabling only switches it off, so it stays for
 * next time.
 */
#include "ui_kit/pictures/RectSoftAlphaMask.h"

#include "engine/ui/graphics/Mask.h"

namespace velmora {

REGISTER_COMPONENT(RectSoftAlphaMask);

void RectSoftAlphaMask::OnEnable() {
    Mask* mask = node->GetOrAdd<Mask>();
    mask->SetSoftness(SoftEdge);
    mask->SetEnabled(true);
}

void RectSoftAlphaMask::OnDisable() {
    if (node->mask) node->mask->SetEnabled(false);
}

} // namespace velmora
