#pragma once

#include "engine/ui/layout/LayoutComponent.h"

namespace velmora {

/// Overrules what its node asks of a layout, or takes the node out of it. A negative figure overrules nothing.
class LayoutElement : public LayoutComponent {
public:
    bool IgnoresLayout() const { return ignoreLayout; }
    float MinWidth() const { return minWidth; }
    float MinHeight() const { return minHeight; }
    float PreferredWidth() const { return preferredWidth; }
    float PreferredHeight() const { return preferredHeight; }
    float Flex() const { return flex; }

    void SetIgnoreLayout(bool value) { Change(ignoreLayout, value); }
    void SetMinWidth(float value) { Change(minWidth, value); }
    void SetMinHeight(float value) { Change(minHeight, value); }
    void SetPreferredWidth(float value) { Change(preferredWidth, value); }
    void SetPreferredHeight(float value) { Change(preferredHeight, value); }
    void SetMaxWidth(float value) { Change(maxWidth, value); }
    void SetMaxHeight(float value) { Change(maxHeight, value); }
    /// Its weight in sharing what the other children of a row or column leave.
    void SetFlex(float value) { Change(flex, value); }

    LayoutSize Override(LayoutSize size, Axis axis) const;

private:
    void OnAttach() override { Link(node->layout.element, this); }
    void OnDetach() override { Link<LayoutElement>(node->layout.element, nullptr); }
    void Invalidate() override;

    PROPERTY(bool, ignoreLayout, false);
    PROPERTY(float, minWidth, -1);
    PROPERTY(float, minHeight, -1);
    PROPERTY(float, preferredWidth, -1);
    PROPERTY(float, preferredHeight, -1);
    PROPERTY(float, maxWidth, -1);
    PROPERTY(float, maxHeight, -1);
    PROPERTY(float, flex, -1);
};

} // namespace velmora
