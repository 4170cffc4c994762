#pragma once

#include <string_view>

#include "core/pictures/FrameList.h"
#include "platform/pictures/PictureCodec.h"

namespace velmora {

/// Makes a sprite of each frame, under that name.
FrameList ToFrames(DecodedPicture picture, const std::string& name = {});

/// The frames of a picture from that address, shared while any of them is alive: two views of one picture, such as
/// two pieces of furniture with one picture, then hold one copy of it in the graphics driver, not two.
FrameList SharedFrames(const std::string& address, DecodedPicture picture, const std::string& name = {});
/// The frames of a picture from that address that some view shows now; none if no view does.
FrameList ShownFrames(const std::string& address);
/// The digest of the bytes of the picture from that address that some view shows now, where it is known.
std::string ShownDigest(const std::string& address);

/// Decodes at once; bytes that are no picture give no frames.
FrameList DecodeDownloadedImages(std::string_view data);

/// One transparent pixel, which stands in for a picture that failed.
FrameList BlankPicture();
/// Whether it is that stand-in, or has no frames at all.
bool IsBlank(const FrameList& frames);

} // namespace velmora
