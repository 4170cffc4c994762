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
};

} // namespace velmora
