#include "platform/engine/Graphic.hpp"

#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"

namespace Platform::Engine {

void Graphic::SetColor(Color c) {
    if (c == _color)
        return;
    _color = c;
    Dirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> m) {
    _material = std::move(m);
    // Makes the next MaterialInstance clone again, so its parameter changes do not reach the
    // material passed in here.
    _ownMaterial = false;
    Dirty();
}

Material& Graphic::MaterialInstance() {
    if (!_ownMaterial) {
        _material = _material ? _material->Clone() : std::make_shared<Material>("simple");
        _ownMaterial = true;
    }
    Dirty();  // the caller is about to change a parameter
    return *_material;
}

bool Graphic::HitTest(Vector2 world) const {
    const RectTransform& t = Object().Transform();
    Vector2 local = t.WorldToLocal().Apply(world);
    return t.LocalRect().Contains(local);
}

void Graphic::Dirty() const {
    // What is not drawn changes no picture; switching it on asks for a redraw of its own.
    if (Object().ActiveInHierarchy())
        App().RequestRedraw();
}

}  // namespace Platform::Engine
