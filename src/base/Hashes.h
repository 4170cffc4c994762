#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velmora {

// The digests are raw bytes: pass them to `ToHex` or `ToBase64`.
std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);

/// Not a guard against tampering, which a file's owner could do to the game itself, but quick enough to read every file
/// whole when it is mapped. Parts that are whole words add up as one.
class Checksum {
public:
    Checksum& Add(std::span<const uint8_t> bytes);

    uint64_t sum = 1;
};

/// In lower case.
std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

} // namespace velmora
