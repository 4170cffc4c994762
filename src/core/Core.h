#pragma once

#include "core/net/GameSocketManager.h"
#include "core/net/WebCom.h"

namespace velmora {

/// Makes the core usable for as long as it lives, starting from a blank state. It needs a platform and an engine.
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
