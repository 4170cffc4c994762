#pragma once

namespace velmora {

class DrawList;

/// Notes on each picture's page how small the list draws it at that scale, so that the graphics card's copy has the
/// smaller levels that its draws read, and only those (`TexturePage::TexelsPerPixel`).
void NoteDrawnSizes(const DrawList& list, float pixelsPerUnit);

} // namespace velmora
