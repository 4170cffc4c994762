#pragma once

namespace velmora {

/// The kind of store that a collection belongs to, numbered as the server does.
enum class MallType { None, Lady, Boy, Furniture, Outlet };

/// What a screen tells the mall before it sends the player there.
struct MallEntry {
    /// The store shows one collection instead of its categories.
    static inline bool isCollection = false;
    static inline MallType mallType = MallType::Lady;
};

} // namespace velmora
