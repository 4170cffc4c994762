#pragma once

#include <vector>

#include "engine/render/DrawList.h"

namespace velmora {

/// Marks the pictures of a finished list that opaque boxes drawn after them cover whole, as a panel's sheet covers the
/// scene under it but for a strip: drawn or not, every pixel of theirs is the boxes', so they need not be drawn, and
/// their textures need not be held. Only boxes larger than a sixteenth of `shown` hide anything.
void FindOccluded(const DrawList& list, const Rect& shown, float pixelsPerUnit, std::vector<bool>& occluded);

/// Whether a quad, as it enters a list with `state`, is an opaque box that paints every pixel of `shown`, as the cover
/// over the screen does: nothing drawn before it shows.
bool PaintsWhole(const Quad& quad, const DrawState& state, const Rect& shown, float pixelsPerUnit);

} // namespace velmora
