#pragma once

#include "base/Ref.h"

namespace velmora {

/// The way from a lower layer to a higher one. Until it is bound, and once its owner is gone, calls go to the
/// interface's own bodies, which do nothing.
template <class Interface>
class Port {
public:
    void Bind(Owner newOwner, Interface& newTarget) {
        owner = newOwner;
        target = &newTarget;
    }
    void Unbind() { owner = {}; }
    bool IsBound() const { return owner.IsAlive(); }

    Interface* operator->() { return IsBound() ? target : &unbound; }

private:
    Owner owner;
    Interface* target = nullptr;
    Interface unbound;
};

} // namespace velmora
