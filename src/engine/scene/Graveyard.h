#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace velmora {

class Component;
class Node;

/// Frees the nodes of a scene that has gone, a few at a time over the frames that follow, so that the next scene's
/// first frame does not pay for the whole of the last one. What lies here has ended: its references are empty, and
/// nothing of it is called again. Only plain memory waits: a component that may own requests, callbacks or pictures
/// is freed with the frame, as any other.
class Graveyard {
public:
    /// While one is open, the subtrees that `Node::DestroyNow` ends are buried here.
    class Opening {
    public:
        Opening();
        Opening(const Opening&) = delete;
        ~Opening();
    };

    static bool IsOpen();
    /// Whether an ended component holds nothing but memory that it alone uses.
    static bool MayWait(const Component& component);
    static void Bury(std::unique_ptr<Node> root);
    /// A node freed here hands its children back, so that each is freed apart from its parent.
    static bool IsFreeing();
    static void TakeBack(std::unique_ptr<Node> child);

    /// Frees what was buried before this frame, in what is left of a short frame, or for a twentieth of a millisecond.
    static void FreeSome(std::chrono::steady_clock::time_point frameBegan);
    static void FreeAll();
    static size_t Count();

    /// How many nodes have been freed since the start, here or at once: a measure of the memory that has come free.
    static int64_t FreedCount();
    /// Called by each node as it is freed.
    static void CountFreed();
};

} // namespace velmora
