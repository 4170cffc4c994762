#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/graphics/GraphicTraits.h"

namespace velmora {

/// Fades a node with all below it, and decides whether they take input. Groups within groups multiply.
class Group : public Component {
public:
    float Alpha() const { return alpha; }
    /// Limited to 0..1. A group that is invisible still catches taps.
    void SetAlpha(float value);
    /// Whether its graphics stay opaque to each other while it, or a group above it, is faded.
    bool FadesAsOne() const { return fadesAsOne; }
    void SetFadesAsOne(bool value);

    /// Off, the controls below it are disabled, but still stop a tap from going further.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Off, taps pass through all of it.
    bool CatchesTaps() const { return catchesTaps; }
    void SetCatchesTaps(bool value) { catchesTaps = value; }

    const MaterialPtr& GetMaterial() const { return material; }
    /// For the graphics below it that have none of their own.
    void SetMaterial(MaterialPtr value);

    void OnPropertyChanged() override { Restyle(); }

private:
    void OnAttach() override;
    void OnDetach() override;
    void OnEnable() override { Restyle(); }
    void OnDisable() override { Restyle(); }
    void Restyle() { node->MarkChanged(Node::Restyled); }

    PROPERTY(float, alpha, 1);
    PROPERTY(bool, fadesAsOne, false);
    PROPERTY(bool, interactable, true);
    PROPERTY(bool, catchesTaps, true);
    PROPERTY(MaterialPtr, material, {});
};

} // namespace velmora
