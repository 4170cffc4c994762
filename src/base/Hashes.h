#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The digests are raw bytes: pass them to `ToHex` or `ToBase64`.
std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);

/// In lower case.
std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

} // namespace velmora
