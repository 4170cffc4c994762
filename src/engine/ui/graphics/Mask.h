#pragma once

#include "engine/render/Clip.h"
#include "engine/scene/Component.h"
#include "engine/ui/graphics/GraphicTraits.h"

namespace velmora {

/// Hides what its node's children draw outside its rectangle, and keeps taps there from them.
/// The rectangle can be rounded, fade out towards its edges, or take the shape of a picture.
class Mask : public Component {
public:
    void SetRadius(const CornerRadii& value);
    const Insets& Softness() const { return softness; }
    void SetSoftness(const Insets& value);
    void SetSprite(SpritePtr value);

    /// Whether a point of its node's space lies inside.
    bool Admits(Vec2 localPoint) const { return node->LocalRect().Contains(localPoint); }
    /// What is left of `outer` inside this mask.
    Clip Narrow(const Clip& outer) const;

    void OnPropertyChanged() override { Restyle(); }

private:
    friend class DrawListBuilder;

    void OnAttach() override;
    void OnDetach() override;
    void OnEnable() override { Restyle(); }
    void OnDisable() override { Restyle(); }
    void Restyle() { node->MarkChanged(Node::Restyled); }

    PROPERTY(CornerRadii, radius, {});
    PROPERTY(Insets, softness, {});
    PROPERTY(SpritePtr, sprite, {});

    /// What the screen's draw list points at.
    Clip drawnClip;
};

} // namespace velmora
