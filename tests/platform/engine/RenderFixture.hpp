#pragma once
// Headless drawing for tests: the engine fixture's scene rendered by the software renderer into
// a 540x960 offscreen target (one canvas unit is one pixel), with assets from a temporary folder
// the test fills.
#include "EngineFixture.hpp"
#include "platform/engine/OffscreenTarget.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/ResourceCache.hpp"
#include "support/TempDir.hpp"

#include <filesystem>
#include <fstream>
#include <string>

namespace EngineTest {

struct RenderFixture : Fixture {
    TempDir folder;  // a fresh one per test, removed with it
    std::filesystem::path assets = folder.Path();
    OffscreenTarget target{540, 960};
    ResourceCache cache{assets};
    Renderer renderer{target.Renderer(), cache};

    void WriteAsset(const std::string& path, const std::string& content) {
        std::filesystem::create_directories((assets / path).parent_path());
        std::ofstream(assets / path, std::ios::binary) << content;
    }
    void Render() {
        Frames(1);
        renderer.Draw(app);
    }
    // A frame as the window runs it: the picture is drawn again only when something asked for it.
    void HostFrame() {
        Frames(1);
        if (app.ConsumeRedraw())
            renderer.Draw(app);
    }
    // The pixel at a canvas-unit point.
    Pixel At(Vector2 canvasPoint) const {
        Vector2 p = Px(canvasPoint);
        return target.At(static_cast<int>(p.x), static_cast<int>(p.y));
    }
};

inline bool NearPixel(Pixel a, Pixel b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::string Describe(Pixel p) {
    return "(" + std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + "," +
           std::to_string(p.a) + ")";
}

}  // namespace EngineTest
