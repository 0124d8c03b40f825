/*
 * Registers a scene whose single stage builds one canvas from top to bottom: images and fills,
 * text samples, a line, a scroll view and two animated tiles. Small helpers create the positioned
 * objects, two local components animate a fill and a group's opacity, and the tween manager drives
 * the bouncing tile. Later siblings are drawn over earlier ones, so the order of creation matters
 * wherever things overlap.
 */
#include "game/app/GalleryScene.hpp"

#include "platform/engine/Application.hpp"
#include "platform/engine/Canvas.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Line.hpp"
#include "platform/engine/ScrollRect.hpp"
#include "platform/engine/Text.hpp"
#include "platform/tween/TweenManager.hpp"

#include <cmath>
#include <string>

namespace Lantrove::App {

using namespace ::Platform::Engine;
namespace Tw = ::Platform::Tween;

namespace {

// Turns the radial fill round and round, so a still screenshot shows a partial disc and a
// running gallery shows the fill moving.
class FillSpinner : public Component {
protected:
    void Update() override {
        if (auto* img = Object().GetComponent<Image>()) {
            float t = static_cast<float>(GetTime().time);
            // The sine moves the fill between 0.05 and 0.95, so the disc is never quite empty or
            // full; one swing takes 2 * pi / 1.5, about 4.2 seconds.
            img->SetFillAmount(0.5f + 0.45f * std::sin(t * 1.5f));
        }
    }
};

// Fades its canvas group in and out with a routine.
class Pulse : public Component {
protected:
    // The routine is started on enabling, so the fade begins again from full opacity.
    void OnEnable() override { StartRoutine(Run()); }

private:
    Routine Run() {
        // Fetched once and used without a check: the object must already have its CanvasGroup when
        // this component is enabled.
        auto* group = Object().GetComponent<CanvasGroup>();
        for (;;) {
            for (int i = 0; i <= 30; ++i) {
                // Falls from 1 to 1 - 30 / 40 = 0.25, so the group stays faintly visible. There is
                // one step per frame, which makes the fade's length depend on the frame rate: 31
                // frames, or about half a second at 60 frames per second.
                group->SetAlpha(1.0f - i / 40.0f);
                co_await NextFrame{};
            }
            co_await Seconds{0.5f};
            // Counts back from 30, so the first step repeats the 0.25 already reached and the
            // opacity does not jump.
            for (int i = 30; i >= 0; --i) {
                group->SetAlpha(1.0f - i / 40.0f);
                co_await NextFrame{};
            }
            co_await Seconds{0.5f};
        }
    }
};

// The base of the other helpers. The position is relative to the parent and the anchors are left
// as they are, so nested boxes move with their parent.
GameObject& Box(GameObject& parent, const std::string& name, Vector2 pos, Vector2 size) {
    GameObject& o = parent.AddChild(name);
    o.Transform().SetAnchoredPosition(pos);
    o.Transform().SetSizeDelta(size);
    return o;
}

Image& Solid(GameObject& parent, const std::string& name, Vector2 pos, Vector2 size, Color c) {
    auto& img = Box(parent, name, pos, size).AddComponent<Image>();
    img.SetColor(c);
    return img;
}

Text& Label(GameObject& parent, const std::string& name, Vector2 pos, Vector2 size, const std::string& text,
            float fontSize, bool bold = false) {
    auto& t = Box(parent, name, pos, size).AddComponent<Text>(text);
    t.SetFontSize(fontSize);
    t.SetBold(bold);
    // Labels do not catch the pointer, so a press or drag on one goes to whatever lies beneath it,
    // as on the scroll view's rows.
    t.SetRaycastTarget(false);
    return t;
}

void BuildGallery(Scene& scene, Tw::TweenManager& tweens) {
    const Color background{0.137f, 0.122f, 0.125f, 1};
    const Color accent{0.98f, 0.62f, 0.18f, 1};
    const Color positive{0.30f, 0.75f, 0.45f, 1};
    const Color cool{0.30f, 0.55f, 0.95f, 1};

    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>(Vector2{1080, 1920}, 0.5f);
    GameObject& bg = canvas.AddChild("Background");
    // Added first, so it lies behind everything else on the canvas.
    bg.Transform().Stretch();
    bg.AddComponent<Image>().SetColor(background);

    Label(canvas, "Title", {0, 860}, {1000, 90}, "Lantrove engine gallery", 56, true);

    // Solid images, a sprite, a grayscale sprite, fills.
    GameObject& row = Box(canvas, "Images", {0, 700}, {1000, 180});
    Solid(row, "Accent", {-400, 0}, {150, 150}, accent);
    Solid(row, "Positive", {-230, 0}, {150, 150}, positive);
    auto& rotated = Solid(row, "Rotated", {-60, 0}, {120, 120}, cool);
    rotated.Transform().SetLocalEulerAngles({0, 0, 30});
    auto& star = Box(row, "Star", {110, 0}, {150, 150}).AddComponent<Image>("art/ui/star.svg");
    star.SetColor(accent);
    auto& gray = Box(row, "GrayStar", {280, 0}, {150, 150}).AddComponent<Image>("art/packs/pack_0.svg");
    gray.SetMaterial(std::make_shared<Material>("grayscale"));
    auto& radial = Solid(row, "Radial", {430, 0}, {130, 130}, positive);
    // The fill method and amount have an effect only on an image of the Filled type.
    radial.SetType(Image::Type::Filled);
    radial.SetFillMethod(Image::FillMethod::Radial360);
    radial.SetFillAmount(0.7f);
    // The spinner sets the amount at each update, so the 0.7 above is only the starting value.
    radial.Object().AddComponent<FillSpinner>();

    // The track has the same place and size as the bar and is created before it, so it shows only
    // where the bar is unfilled: at 0.6 the bar covers 540 of the 900 units.
    Solid(canvas, "BarBack", {0, 560}, {900, 40}, Color{1, 1, 1, 0.15f});
    auto& bar = Solid(canvas, "Bar", {0, 560}, {900, 40}, accent);
    bar.SetType(Image::Type::Filled);
    bar.SetFillMethod(Image::FillMethod::Horizontal);
    bar.SetFillAmount(0.6f);

    // Texts in several scripts.
    const char* samples[] = {"The quick brown fox", "Съешь же ещё этих булок", "Zażółć gęślą jaźń",
                             "Straße, Größe, ẞ",    "Ça va très bien, élève",  "¿Qué tal? Ação, coração"};
    // Rows are 62 units apart, from 470 down to 470 - 5 * 62 = 160, which keeps the last one above
    // the line's box, whose top is at 100.
    for (int i = 0; i < 6; ++i) {
        Label(canvas, "Text" + std::to_string(i), {0, 470.0f - i * 62}, {1000, 60}, samples[i], 40, i == 0);
    }

    // A gradient polyline.
    auto& line = Box(canvas, "Line", {0, 40}, {900, 120}).AddComponent<Line>();
    // Points are relative to the box's centre: 420 units to either side stay within its half width
    // of 450.
    line.SetPoints({{-420, -40}, {-250, 40}, {-80, -40}, {90, 40}, {260, -40}, {420, 40}});
    line.SetWidth(14);
    line.SetColors(accent, cool);

    // A vertical scroll view with twenty rows.
    GameObject& view = Box(canvas, "Scroll", {-230, -360}, {520, 560});
    view.AddComponent<Image>().SetColor(Color{1, 1, 1, 0.08f});
    // Clips the rows to the view; without it the content, far taller than the view, would be drawn
    // over the rest of the canvas.
    view.AddComponent<RectMask>();
    GameObject& content = view.AddChild("Content");
    // Anchored and pivoted at the view's top edge, the content starts with its first row in sight.
    // Its width follows the view, and its height of 20 * 90 = 1800 against the view's 560 leaves
    // 1240 units to scroll.
    content.Transform().SetAnchors({0, 1}, {1, 1});
    content.Transform().SetPivot({0.5f, 1});
    content.Transform().SetSizeDelta({0, 20 * 90.0f});
    for (int i = 0; i < 20; ++i) {
        GameObject& item = content.AddChild("Row" + std::to_string(i));
        item.Transform().SetAnchors({0, 1}, {1, 1});
        item.Transform().SetPivot({0.5f, 1});
        // Each row takes 90 units: 80 of height and a 10-unit gap, half of it above. Row 19 spans
        // 1715 to 1795 below the top, just inside the content's 1800.
        item.Transform().SetAnchoredPosition({0, -90.0f * i - 5});
        item.Transform().SetSizeDelta({-20, 80});
        item.AddComponent<Image>().SetColor(i % 2 ? Color{1, 1, 1, 0.12f} : Color{1, 1, 1, 0.2f});
        Label(item, "Label", {0, 0}, {400, 70}, "Row " + std::to_string(i + 1), 34);
    }
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.content = &content.Transform();
    scroll.horizontal = false;

    // A fading group and a bouncing tile driven by tweens.
    GameObject& fade = Box(canvas, "Fade", {270, -260}, {300, 200});
    // Must come before Pulse, which looks the group up when its routine runs.
    fade.AddComponent<CanvasGroup>();
    fade.AddComponent<Pulse>();
    Solid(fade, "Panel", {0, 0}, {300, 200}, cool);
    Label(fade, "Label", {0, 0}, {280, 80}, "Fading group", 36, true);

    GameObject& bounce = Box(canvas, "Bounce", {270, -560}, {140, 140});
    bounce.AddComponent<Image>("art/ui/hint.svg").SetColor(accent);
    RectTransform* rt = &bounce.Transform();
    // One round is 0.6 seconds up by 100 units, slightly overshooting, and 0.6 seconds back to the
    // start, so repeating it shows no jump.
    auto seq = tweens.CreateSequence();
    seq.Append(tweens.To<Vector2>([rt] { return rt->AnchoredPosition(); },
                                  [rt](Vector2 v) { rt->SetAnchoredPosition(v); }, Vector2{270, -460}, 0.6f)
                       .SetEase(Tw::Ease::OutBack));
    seq.Append(tweens.To<Vector2>([rt] { return rt->AnchoredPosition(); },
                                  [rt](Vector2 v) { rt->SetAnchoredPosition(v); }, Vector2{270, -560}, 0.6f)
                       .SetEase(Tw::Ease::InOutSine));
    // The loop has no end and its callbacks hold a plain pointer to the transform, so without this
    // tie they would outlive the tile and use a dangling pointer.
    seq.SetLoops(-1).SetTarget(rt);  // bound to the tile's object: it dies with it
}

}  // namespace

void RegisterGallery(Application& app, Tw::TweenManager& tweens) {
    SceneDefinition def;
    // Nothing is built here: the stage keeps a reference to the tween manager and uses it when the
    // scene is loaded.
    def.stages.push_back([&tweens](Scene& scene) { BuildGallery(scene, tweens); });
    app.RegisterScene("Gallery", def);
}

}  // namespace Lantrove::App
