#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Screen.h"
#include "engine/ui/graphics/GraphicTraits.h"

namespace velmora {

/// Something drawn in its node's rectangle, behind the node's children. A node has at most one.
class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value);
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }
    /// A control's pressed or disabled look, multiplied over everything and kept apart from the graphic's own colour.
    Color StateTint() const { return stateTint; }
    void SetStateTint(Color value);

    const MaterialPtr& GetMaterial() const { return material; }
    /// Null goes back to that of the nearest group with one, or to none.
    void SetMaterial(MaterialPtr value);

    bool CatchesTaps() const { return catchesTaps; }
    void SetCatchesTaps(bool value) { catchesTaps = value; }
    /// Whether a point of its node's space is on it.
    virtual bool Hits(Vec2 localPoint) const { return node->LocalRect().Contains(localPoint); }

    /// Its quads, built anew if they are out of date. `pixelsPerUnit` is how many pixels of the screen a unit of its
    /// node takes where it is drawn now.
    const Mesh& CurrentMesh(float pixelsPerUnit = Screen::ScaleFactor());

    void OnPropertyChanged() override { SetMeshDirty(); }

protected:
    /// Called when it is about to be drawn after a change of its rectangle or `SetMeshDirty`.
    /// The colour is applied later, so a fade builds nothing.
    virtual void BuildMesh(Mesh& mesh) = 0;
    /// Called before it is drawn at that many pixels to a unit, which may call for another mesh.
    virtual void SuitScale(float /*pixelsPerUnit*/) {}
    void SetMeshDirty();
    bool IsMeshDirty() const { return isMeshDirty; }
    /// Lets go of the quads, and of the textures that they keep, until it is next drawn.
    void DropMesh();
    /// Stores a value that the mesh depends on. Returns whether it differed.
    template <class T>
    bool Change(T& member, const T& value) {
        if (member == value) return false;
        member = value;
        SetMeshDirty();
        return true;
    }

    // An override of one of these calls it too.
    void OnAttach() override;
    void OnDetach() override;
    void OnEnable() override { Repaint(); }
    void OnDisable() override { Repaint(); }

    PROPERTY(Color, color, {});
    PROPERTY(MaterialPtr, material, {});
    PROPERTY(bool, catchesTaps, true);

private:
    void Repaint();

    Color stateTint;
    Mesh builtMesh;
    bool isMeshDirty = true;
    /// The reading direction it was built for: bars fill and arrows point the reading way.
    bool isBuiltRightToLeft = false;
};

} // namespace velmora
