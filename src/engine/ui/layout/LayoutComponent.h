#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/layout/LayoutSource.h"

namespace velmora {

/// A component whose settings shape the layout, which is redone whenever one of them changes.
class LayoutComponent : public Component {
public:
    void OnPropertyChanged() override { Invalidate(); }

protected:
    void OnEnable() override { Invalidate(); }
    void OnDisable() override { Invalidate(); }

    virtual void Invalidate() { InvalidateLayout(*node); }

    template <class T>
    void Change(T& setting, const T& value) {
        if (std::exchange(setting, value) != value) Invalidate();
    }

    /// Sets or clears the node's shortcut to this component.
    template <class T>
    void Link(T*& shortcut, T* self) {
        shortcut = self;
        Invalidate();
    }
};

} // namespace velmora
