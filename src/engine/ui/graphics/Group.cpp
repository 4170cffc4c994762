/*
 * The setters mark the node as Restyled only when the stored value differs.
 */
#include "engine/ui/graphics/Group.h"

namespace velmora {

REGISTER_COMPONENT(Group);

void Group::SetAlpha(float value) {
    // Compares limited values, so setting 1.5 on an alpha of 1 restyles nothing.
    if (std::exchange(alpha, Clamp01(value)) != Clamp01(value)) Restyle();
}

void Group::SetFadesAsOne(bool value) {
    if (std::exchange(fadesAsOne, value) != value) Restyle();
}

void Group::SetMaterial(MaterialPtr value) {
    if (material == value) return;
    material = std::move(value);
    Restyle();
}

void Group::OnAttach() {
    node->group = this;
}

void Group::OnDetach() {
    if (node->group == this) node->group = nullptr;
}

} // namespace velmora
