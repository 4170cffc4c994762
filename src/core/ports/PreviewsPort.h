#pragma once

#include "base/Json.h"
#include "core/ports/Port.h"
#include "core/state/records/ItemsPreviewType.h"

namespace velmora {

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunused-parameter"

/// The item previews, for the screens below them that keep a reward's record for a preview to come.
class PreviewsPort {
public:
    virtual ~PreviewsPort() = default;

    /// Reads the record as a preview of that kind will, and throws `JsonError` where the preview would: a malformed
    /// record is refused as its answer arrives rather than at her tap, much later.
    virtual void ReadAsPreviewed(ItemsPreviewType type, const Json& reward) {}
};

#pragma clang diagnostic pop

namespace Ports {
inline Port<PreviewsPort> previews;
}

} // namespace velmora
