#pragma once
// Base of every drawable component (images, texts, lines): a tint colour, an optional
// material, and whether it catches pointer input (a raycast target). The renderer walks the
// hierarchy in order and asks each active graphic to draw itself.
#include "platform/engine/Component.hpp"
#include "platform/engine/Material.hpp"
#include "platform/engine/Math.hpp"

#include <memory>

namespace Platform::Engine {

class RenderContext;

class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color c);
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    // The shared material (nullptr: the plain effect).
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> m);
    // A material of this graphic's own, cloned from the shared one on first use, so parameter
    // changes do not leak to other graphics.
    Material& MaterialInstance();

    // Whether a world point hits this graphic; by default anywhere inside its rectangle.
    virtual bool HitTest(Vector2 world) const;
    virtual void Render(RenderContext& /*context*/) {}
    // Whether everything it draws lies within its rectangle or a little beyond (a shadow, text
    // running over); the renderer may skip such a graphic where it cannot show (see Renderer).
    virtual bool StaysNearItsRect() const { return true; }

protected:
    // Marks the screen as needing a redraw.
    void Dirty() const;
    bool ShapesThePicture() const override { return true; }

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
    bool _ownMaterial = false;
    std::shared_ptr<Material> _material;
};

}  // namespace Platform::Engine
