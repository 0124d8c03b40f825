#pragma once
// A headless 540x960 application with a canvas that maps one canvas unit to one screen pixel,
// frame stepping and boxes: the ground the engine and layout tests build their scenes on.
#include "platform/engine/Application.hpp"
#include "platform/engine/Canvas.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Graphic.hpp"
#include "platform/engine/RectTransform.hpp"

#include <string>

namespace TestSupport {

// A graphic that draws nothing but catches the pointer over its rectangle.
class Solid : public Platform::Engine::Graphic {};

struct CanvasFixture {
    Platform::Engine::Application app{540, 960};
    Platform::Engine::GameObject* canvas = nullptr;

    CanvasFixture() {
        canvas = &app.ActiveScene().CreateObject("Canvas");
        canvas->AddComponent<Platform::Engine::Canvas>(Platform::Engine::Vector2{540, 960}, 0.5f);
    }
    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i)
            app.Step(dt);
    }
    // A child of `parent` with a rectangle of `size` centred at `pos` (canvas units, from the
    // parent's centre).
    static Platform::Engine::GameObject& Box(Platform::Engine::GameObject& parent, const std::string& name,
                                             Platform::Engine::Vector2 pos, Platform::Engine::Vector2 size) {
        Platform::Engine::GameObject& o = parent.AddChild(name);
        o.Transform().SetAnchoredPosition(pos);
        o.Transform().SetSizeDelta(size);
        return o;
    }
    // Screen pixel of a canvas point (canvas units from the screen centre, y up).
    static Platform::Engine::Vector2 Px(Platform::Engine::Vector2 canvasPoint) {
        return {270 + canvasPoint.x, 480 - canvasPoint.y};
    }
};

}  // namespace TestSupport
