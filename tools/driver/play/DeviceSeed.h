#pragma once

#include "base/Json.h"
#include "base/Strings.h"
#include "platform/Platform.h"

namespace velmora {

/// Stores the "preferences" and "credentials" that the sandbox says its player's device holds.
inline void SeedDevice(Platform& platform, const Json& seed) {
    for (const auto& [key, value] : seed["preferences"].Members()) {
        if (!value.IsNumber()) {
            platform.preferences.SetString(key, value.Text());
        } else if (const auto whole = ParseLong(value.Text())) {
            platform.preferences.SetInt(key, *whole);
        } else {
            platform.preferences.SetFloat(key, value.AsFloat());
        }
    }
    for (const auto& [key, value] : seed["credentials"].Members()) platform.credentials.SetString(key, value.Text());
}

} // namespace velmora
