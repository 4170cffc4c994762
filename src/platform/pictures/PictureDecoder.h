#pragma once

#include <string>

#include "base/Callback.h"
#include "platform/pictures/PictureCodec.h"

namespace velmora {

/// Decodes pictures away from the frame. For a download, `HttpRequest::decodesPicture` does it on the way.
class PictureDecoder {
public:
    virtual ~PictureDecoder() = default;

    /// Results arrive in a later `Poll`, in the order in which they were asked for.
    virtual void Decode(std::string bytes, Callback<DecodedPicture&> onDone) = 0;

    virtual void Poll() = 0;
    virtual bool IsBusy() const = 0;
};

} // namespace velmora
