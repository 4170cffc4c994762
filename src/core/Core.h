#pragma once

#include "core/net/GameSocketManager.h"
#include "core/net/WebCom.h"

namespace velmora {

/// Makes the core usable for as long as it lives, starting from a blank state.
/// Make it after the platform and before the engine, so that it is still there when the last screen goes.
class Core : public Tracked {
public:
    Core();
    ~Core() override;
    Core(const Core&) = delete;

private:
    WebCom webCom;
    GameSocketManager gameSocket;
};

} // namespace velmora
