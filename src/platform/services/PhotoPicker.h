#pragma once

#include <filesystem>
#include <string>

#include "base/Callback.h"

namespace velmora {

/// Lets the player choose one of her pictures; `DecodePictureFile` and `ShrinkToFit` load it.
class PhotoPicker {
public:
    enum class Permission { Denied, Granted };

    virtual ~PhotoPicker() = default;

    /// The path is empty when she cancels or has not given the permission.
    virtual Permission PickImage(const std::string& title, Callback<std::filesystem::path> onPicked) = 0;
};

} // namespace velmora
