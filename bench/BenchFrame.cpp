// One frame of a gallery-like screen scaled up: a masked scroll view of 100 cards (a frame,
// a sprite icon, a progress fill and a badge: 500 images in all, some turned), 60 labels and 5
// lines, at 540x960. Measures the update and layout pass (Application::Step) and the drawing
// pass (software renderer into an offscreen surface) separately, as CPU time per frame, with the
// median and the 99th percentile of the per-frame times as counters.
//
// LANTROVE_BENCH_SHOT=<file.png> saves one drawn frame for a look.
#include "bench/BenchTiming.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/Canvas.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Line.hpp"
#include "platform/engine/Material.hpp"
#include "platform/engine/OffscreenTarget.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/ResourceCache.hpp"
#include "platform/engine/Text.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace Platform::Engine;

using Bench::CpuSeconds;
using Bench::Percentiles;

// The canvas at the reference size (1080 x 1920, matched half way) with a full-view background.
GameObject& CanvasWithBackground(Scene& scene) {
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>(Vector2{1080, 1920}, 0.5f);
    GameObject& background = canvas.AddChild("Background");
    background.Transform().Stretch();
    background.AddComponent<Image>().SetColor({0.12f, 0.14f, 0.2f, 1});
    return canvas;
}

// Kept inline and written to a temporary folder, so the gallery needs no shipped assets but still
// loads its icon by path through the ResourceCache.
const char* IconSvg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64' viewBox='0 0 64 64'>"
        "<circle cx='32' cy='32' r='28' fill='#f0a020'/><path d='M20 34 L30 44 L46 22' stroke='#ffffff' "
        "stroke-width='6' fill='none'/></svg>";

// Owns everything the two gallery benchmarks share. The renderer is built from references to the
// target's renderer and the cache, so both must outlive it; the member order and the destructor
// keep to that.
struct GalleryFrame {
    std::filesystem::path assets;
    Application app{540, 960};
    OffscreenTarget target{540, 960};
    std::unique_ptr<ResourceCache> cache;
    std::unique_ptr<Renderer> renderer;
    std::vector<Text*> texts;

    GalleryFrame() {
        // The process id keeps two benchmark runs at the same time from sharing, and then
        // deleting, one folder.
        assets = std::filesystem::temp_directory_path() / ("lantrove-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(assets / "ui");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the cache is made.
        std::ofstream(assets / "ui/icon.svg") << IconSvg;
        cache = std::make_unique<ResourceCache>(assets);
        renderer = std::make_unique<Renderer>(target.Renderer(), *cache);
        Build();
        // Step runs the layout, so it comes before the first draw.
        app.Step(1.0 / 60);
        renderer->Draw(app);  // warm the texture and glyph caches
    }
    // Lets go of the renderer before the cache it refers to, then deletes the folder. The
    // error_code overload reports a failed removal through ec instead of throwing out of a
    // destructor.
    ~GalleryFrame() {
        renderer.reset();
        cache.reset();
        std::error_code ec;
        std::filesystem::remove_all(assets, ec);
    }

    void Build() {
        Scene& scene = app.ActiveScene();
        Scene::BuildScope scope(scene);
        GameObject& canvas = CanvasWithBackground(scene);
        GameObject& view = canvas.AddChild("Scroll");
        view.Transform().SetSizeDelta({1000, 1500});
        view.AddComponent<RectMask>();
        GameObject& content = view.AddChild("Content");
        // The content is taller than the masked view, 2600 against 1500. Measured centre to
        // centre, the shift of -500 puts the card rows at 700 down to -1900, so rows 0 to 14 (60
        // cards) lie within the view's -750 to 750 and the other 40 cards fall outside the mask.
        content.Transform().SetSizeDelta({1000, 2600});
        content.Transform().SetAnchoredPosition({0, -500});
        for (int i = 0; i < 100; ++i) {
            GameObject& card = content.AddChild("Card" + std::to_string(i));
            // Four columns 250 apart and 25 rows 100 apart, both centred on zero. The integer
            // division gives the row: card 5 is column 1, row 1, so x = -125 and y = 1100. A card
            // of 230 x 90 leaves gaps of 20 and 10.
            float x = -375.0f + static_cast<float>(i % 4) * 250;
            float y = 1200.0f - static_cast<float>(i / 4) * 100;
            card.Transform().SetAnchoredPosition({x, y});
            card.Transform().SetSizeDelta({230, 90});
            if (i % 10 == 0)
                card.AddComponent<CanvasGroup>().SetAlpha(0.6f);
            Image& frame = card.AddComponent<Image>();
            frame.SetColor({0.9f, 0.9f, 0.95f, 1});
            GameObject& icon = card.AddChild("Icon");
            icon.Transform().SetAnchoredPosition({-70, 0});
            icon.Transform().SetSizeDelta({70, 70});
            icon.AddComponent<Image>("ui/icon.svg").SetPreserveAspect(true);
            // Turns 20 of the 100 icons, so drawing covers rotated sprites as well as upright
            // ones.
            if (i % 5 == 0)
                icon.Transform().SetLocalEulerAngles({0, 0, 15});
            GameObject& bar = card.AddChild("Bar");
            bar.Transform().SetAnchoredPosition({40, -25});
            bar.Transform().SetSizeDelta({120, 16});
            Image& fill = bar.AddComponent<Image>();
            fill.SetColor({0.2f, 0.7f, 0.3f, 1});
            fill.SetType(Image::Type::Filled);
            // The amounts run from 0 to 0.9 and repeat every ten cards, so cards 0, 10, 20 and so
            // on have an empty bar.
            fill.SetFillAmount(static_cast<float>(i % 10) / 10.0f);
            GameObject& badge = card.AddChild("Badge");
            badge.Transform().SetAnchoredPosition({95, 30});
            badge.Transform().SetSizeDelta({30, 30});
            Image& b = badge.AddComponent<Image>();
            b.SetColor({0.9f, 0.2f, 0.2f, 1});
            // Cards 0, 3, ... 99 make 34 radial badges; the other 66 stay plain rectangles.
            if (i % 3 == 0) {
                b.SetType(Image::Type::Filled);
                b.SetFillMethod(Image::FillMethod::Radial360);
                b.SetFillAmount(0.7f);
            }
            // The fifth image of each card, which brings the total to 500. The first 60 cards also
            // carry their label on this same object.
            GameObject& shade = card.AddChild("Shade");
            shade.Transform().SetAnchoredPosition({40, 20});
            shade.Transform().SetSizeDelta({120, 30});
            shade.AddComponent<Image>().SetColor({0, 0, 0, 0.15f});
            if (i < 60) {
                // The number makes each string different, and the text mixes plain Latin, accented
                // Latin and Cyrillic letters. Bold alternates, so 30 labels are bold and 30 are
                // not.
                Text& t = shade.AddComponent<Text>("Level " + std::to_string(i + 1) + " ąę Ж");
                t.SetFontSize(26);
                t.SetColor({0.1f, 0.1f, 0.15f, 1});
                t.SetBold(i % 2 == 0);
                texts.push_back(&t);
            }
        }
        for (int l = 0; l < 5; ++l) {
            GameObject& o = canvas.AddChild("Line" + std::to_string(l));
            Line& line = o.AddComponent<Line>();
            std::vector<Vector2> points;
            for (int k = 0; k < 8; ++k) {
                // A zigzag: odd points sit 60 higher than even ones, and each line starts 40 above
                // the one before. For l = 1, k = 3 the point is (-66, -700).
                points.push_back({-450.0f + 128.0f * static_cast<float>(k),
                                  -800.0f + 40.0f * static_cast<float>(l) + static_cast<float>((k % 2) * 60)});
            }
            line.SetPoints(points);
            line.SetWidth(12);
            line.SetColors({1, 0.8f, 0.2f, 1}, {1, 0.3f, 0.6f, 1});
        }
    }
};

// Built on the first call and then shared by BM_FrameUpdate and BM_FrameDraw. The library may call
// a benchmark function several times with growing iteration counts; the static keeps the set-up
// from being repeated, and the scene's state carries over from run to run.
GalleryFrame& Frame() {
    static GalleryFrame frame;
    return frame;
}

void BM_FrameUpdate(benchmark::State& state) {
    GalleryFrame& f = Frame();
    // Local to one call, so the counters describe that run's samples alone.
    Percentiles p;
    for (auto _ : state) {
        // Brackets the step alone; storing the sample falls outside it, though still inside the
        // time the library measures for the iteration.
        double t0 = CpuSeconds();
        f.app.Step(1.0 / 60);
        p.samples.push_back(CpuSeconds() - t0);
    }
    p.Report(state);
}
// The library's CPU column here covers all threads of the process, while the percentiles come from
// CpuSeconds, which reads the calling thread only. The two can differ if work runs on other
// threads.
BENCHMARK(BM_FrameUpdate)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

void BM_FrameDraw(benchmark::State& state) {
    GalleryFrame& f = Frame();
    Percentiles p;
    for (auto _ : state) {
        double t0 = CpuSeconds();
        // There is no Step in this loop, so each iteration redraws the same laid-out frame with
        // the caches already warmed by the constructor.
        f.renderer->Draw(f.app);
        p.samples.push_back(CpuSeconds() - t0);
    }
    p.Report(state);
    state.counters["graphics"] = f.renderer->LastDrawCount();
    // Timing ends with the loop, so writing the PNG does not count towards the result.
    if (const char* shot = std::getenv("LANTROVE_BENCH_SHOT"))
        f.target.SavePng(shot);
}
BENCHMARK(BM_FrameDraw)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

// The screen-switch cover alone over a full-view background at 540x960: its progress swept
// through the growing disc (0..1) and the growing hole (1..2) in 60 steps, one drawn frame each.
// Centre arg 0 is the view's centre, 1 a bottom corner (the cover grows from where the player
// pressed).
void BM_CoverDraw(benchmark::State& state) {
    Application app{540, 960};
    OffscreenTarget target{540, 960};
    // The scene below uses colours and a material but no image file, so any existing folder will
    // do as the root.
    ResourceCache cache{std::filesystem::temp_directory_path()};
    Renderer renderer{target.Renderer(), cache};
    // This handle stays in the function so that the loop can change the progress after the image
    // has been given the material.
    auto material = std::make_shared<Material>("cover");
    material->SetVector("_Position", state.range(0) == 0 ? Vector4{0.5f, 0.5f, 0, 0} : Vector4{0.9f, 0.1f, 0, 0});
    {
        // The block ends the BuildScope before the first Step, as returning from Build() does for
        // the gallery.
        Scene& scene = app.ActiveScene();
        Scene::BuildScope scope(scene);
        GameObject& canvas = CanvasWithBackground(scene);
        GameObject& cover = canvas.AddChild("Cover");
        cover.Transform().Stretch();
        Image& image = cover.AddComponent<Image>();
        image.SetColor({0.3f, 0.6f, 0.9f, 1});
        image.SetMaterial(material);
    }
    app.Step(1.0 / 60);
    Percentiles p;
    int step = 0;
    for (auto _ : state) {
        // The factor runs from 1 to 59 and wraps, so progress goes from 0.0333 to 1.9647 and never
        // reaches 0 or 2, where the sweep would begin or end. Step 29 gives 0.999, the last of the
        // disc, and step 30 gives 1.0323, the first of the hole. It is set before the clock is
        // read, so the sample holds the draw alone.
        material->SetFloat("_Progress", 0.0333f * static_cast<float>(1 + step++ % 59));
        double t0 = CpuSeconds();
        renderer.Draw(app);
        p.samples.push_back(CpuSeconds() - t0);
    }
    p.Report(state);
}
// 590 iterations are ten full sweeps of 59 values, so each progress value weighs the same in the
// percentiles. Keep the count a multiple of 59 if either number changes.
BENCHMARK(BM_CoverDraw)->ArgName("corner")->Arg(0)->Arg(1)->Iterations(590)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
