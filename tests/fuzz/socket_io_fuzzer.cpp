#include <cstdlib>

#include "platform/net/SocketIoPacket.h"

// Any message parses without harm, an event reads back as it is written, and no address can break the handshake.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using velmora::SocketIoPacket;
    const std::string input(reinterpret_cast<const char*>(data), size);

    if (const auto packet = SocketIoPacket::Parse(input); packet.kind == SocketIoPacket::Kind::Event) {
        const auto again = SocketIoPacket::Parse(SocketIoPacket::EncodeEvent(packet.text, {packet.payload}));
        if (again.kind != packet.kind || again.text != packet.text) std::abort();
    }
    if (const auto address = velmora::SocketAddress::From({input, {{input, input}}})) {
        if ((address->authority + address->target).find_first_of(" \r\n") != std::string::npos) std::abort();
    }
    return 0;
}
