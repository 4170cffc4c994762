#pragma once

#include <cstdint>
#include <span>

namespace velmora {

/// Bytes that never change, in memory or in a file.
class ByteStore {
public:
    virtual ~ByteStore() = default;

    virtual std::span<const uint8_t> Bytes() const = 0;
    /// They will not be read for a while, so a store that can fetch them again gives its memory back.
    virtual void Rest() const {}
    /// The same for those pages that lie wholly within a part of them, as they are read once from start to end.
    virtual void Rest(std::span<const uint8_t> part) const { static_cast<void>(part); }
};

} // namespace velmora
