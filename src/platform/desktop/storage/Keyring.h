#pragma once

#include <optional>
#include <string>

namespace velmora {

/// One secret text in the desktop's Secret Service.
class Keyring {
public:
    /// Each device folder has a secret of its own.
    explicit Keyring(std::string deviceFolder);

    /// Empty when none is stored; nothing when no service answers.
    std::optional<std::string> Read() const;
    bool Write(const std::string& secret) const;

private:
    std::string deviceFolder;
};

} // namespace velmora
