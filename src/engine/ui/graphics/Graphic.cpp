/*
 * Keeps a built mesh until it is out of date. Changes come in two grades: Repaint just marks the
 * node, while SetMeshDirty also makes the next CurrentMesh build anew. Colour, tint and material
 * need only the first.
 */
#include "engine/ui/graphics/Graphic.h"

#include "base/Errors.h"
#include "engine/ui/layout/Layout.h"

namespace velmora {

void Graphic::SetColor(Color value) {
    if (std::exchange(color, value) != value) Repaint();
}

void Graphic::SetStateTint(Color value) {
    if (std::exchange(stateTint, value) != value) Repaint();
}

void Graphic::SetMaterial(MaterialPtr value) {
    if (material == value) return;
    material = std::move(value);
    Repaint();
}

const Mesh& Graphic::CurrentMesh(float pixelsPerUnit) {
    const Rect frame = node->LocalRect();
    const bool isRightToLeft = Layout::IsRightToLeft();
    const bool isTurned = std::exchange(isBuiltRightToLeft, isRightToLeft) != isRightToLeft;
    // Has to come before the flag is read, as an override may call SetMeshDirty.
    SuitScale(pixelsPerUnit);
    // The flag is cleared before the build, so a SetMeshDirty during it holds for the next call.
    if (std::exchange(isMeshDirty, false) || builtMesh.Frame() != frame || isTurned) {
        builtMesh.Reset(frame);
        Guarded(Type().Name(), [&] { BuildMesh(builtMesh); });
    }
    return builtMesh;
}

void Graphic::SetMeshDirty() {
    isMeshDirty = true;
    Repaint();
}

void Graphic::DropMesh() {
    // With the room in the atlases that the former mesh held.
    builtMesh = {};
    SetMeshDirty();
}

void Graphic::OnAttach() {
    node->graphic = this;
    Repaint();
}

void Graphic::OnDetach() {
    // Another graphic may have taken the place since.
    if (node->graphic == this) node->graphic = nullptr;
    Repaint();
}

void Graphic::Repaint() {
    if (node) node->MarkChanged(Node::Repainted);
}

} // namespace velmora
