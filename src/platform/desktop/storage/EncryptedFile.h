#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// An owner-only file under AES-256-GCM. Its key is made of a random file beside it and this machine's id, so it
/// stands up to a stray copy, though not to another program of the same user.
class EncryptedFile {
public:
    explicit EncryptedFile(std::filesystem::path path);

    /// Nothing when there is no file. One that does not decrypt is set aside.
    std::optional<std::string> Read() const;
    bool Write(std::string_view plain) const;
    void Remove() const;

private:
    std::string Key() const;

    std::filesystem::path path;
};

/// Bytes from the system's secure source.
std::string RandomBytes(size_t count);

} // namespace velmora
