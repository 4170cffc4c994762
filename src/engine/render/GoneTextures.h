#pragma once

namespace velmora {

/// Deletes the graphics driver's copies of the textures that have gone, at once rather than at the next draw, so that
/// the pictures of a scene that replaces another never come while the other's are still held. Does nothing before the
/// first draw, which is when the graphics context that it needs is there.
void GiveBackGoneTextures();

} // namespace velmora
