#pragma once

#include "base/Callback.h"
#include "engine/scene/Node.h"
#include "engine/ui/layout/LayoutSource.h"

/// Sizes and places nodes once a frame, after the late frame, and only where something has changed.
///
/// On an axis where a node neither stretches nor has a size of its own, it takes its preferred size.
namespace velmora::Layout {

/// Lays out a subtree at once, after whatever above it decides its size. It may be hidden.
void Rebuild(Node& node);
/// Does what is pending for the node and those above it, which is nothing when its rectangle is up to date.
void Settle(Node& node);

/// What a node asks for: by its `LayoutElement`, else its own size, else its group, text or picture.
LayoutSize Measure(Node& node, Axis axis);
/// The same without regard to a size of its own: the room that its content needs.
float PreferredSize(Node& node, Axis axis);

/// Whether screens read from the right, as they do in Arabic and Hebrew. Anchors, groups, labels, fills and sideways
/// lists that are not below a `mirrors="false"` follow it; a change lays everything out again and moves what is
/// anchored.
bool IsRightToLeft();
void SetRightToLeft(bool value);
/// Whether an enabled group of its parent places it, and so mirrors it.
bool IsPlacedByGroup(const Node& node);

/// Calls `action` once, when this frame's layout is done; what it changes is still laid out before drawing.
void WhenDone(Action action);

// For the engine.
void Run();
void Reset();
void NoteActivated(Node& node);
void NoteResized(Node& node, Vec2 formerSize);
/// A subtree that starts or stops mirroring is laid out and drawn again.
void NoteMirroringChanged(Node& node);

} // namespace velmora::Layout
