#include "platform/engine/Image.hpp"

#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/RenderContext.hpp"
#include "platform/engine/ResourceCache.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Platform::Engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float EaseInOutSine(float t) { return -(std::cos(Pi * Clamp01(t)) - 1) / 2; }

// Texture coordinates (top-left origin) of a local point of the rectangle.
Vector2 Uv(Rect r, Vector2 p) {
    // Local y grows upwards and texture v downwards, hence the flip: in a 200 by 100 rectangle at
    // the origin, (50, 25) maps to (0.25, 0.75). A zero side yields 0 instead of a division by
    // zero.
    return {r.width != 0 ? (p.x - r.x) / r.width : 0, r.height != 0 ? 1 - (p.y - r.y) / r.height : 0};
}

}  // namespace

Image::~Image() {
    if (auto releases = _releases.lock(); releases && _drawnBucket)
        releases->textures.emplace_back(_drawnSprite, _drawnBucket);
}

void Image::SetSprite(std::string path) {
    if (path == _sprite)
        return;
    _sprite = std::move(path);
    Dirty();
}
void Image::SetPreserveAspect(bool v) {
    _preserveAspect = v;
    Dirty();
}
void Image::SetType(Type t) {
    _type = t;
    Dirty();
}
void Image::SetFillMethod(FillMethod m) {
    _fillMethod = m;
    Dirty();
}
void Image::SetFillOrigin(FillOrigin o) {
    _fillOrigin = o;
    Dirty();
}
void Image::SetFillAmount(float amount) {
    // Clamped before the comparison, so setting 1.3 on an already full image requests no redraw.
    amount = Clamp01(amount);
    if (amount == _fillAmount)
        return;
    _fillAmount = amount;
    Dirty();
}
void Image::SetFillClockwise(bool v) {
    _clockwise = v;
    Dirty();
}

void Image::Render(RenderContext& context) {
    Color color = GetColor();
    color.a *= context.Alpha();
    if (color.a <= 0)
        return;
    const Material* material = GetMaterial().get();
    if (material && material->Effect() == "cover") {
        RenderCover(context, *material, color);
        return;
    }
    const RectTransform& t = Object().Transform();
    Affine2 toScreen = context.LocalToScreen(t);
    Rect r = t.LocalRect();
    if (r.width <= 0 || r.height <= 0)
        return;

    Texture* texture = nullptr;
    if (!_sprite.empty()) {
        float scale = RenderContext::PixelScale(toScreen);
        int px = static_cast<int>(std::ceil(std::max(r.width, r.height) * scale));
        texture = context.Cache().GetTexture(_sprite, px);
        int bucket = ResourceCache::SizeBucket(px);
        if (_releases.expired())
            _releases = context.Cache().Releases();
        if (_drawnSprite != _sprite ||
            (bucket != _drawnBucket && !context.Cache().SameTexture(_sprite, bucket, _drawnBucket))) {
            // The texture this image drew before is no longer its own. A picture that loads once
            // for every size is still the one it draws: releasing it would let it go while the
            // image is hidden, to be loaded again when shown.
            if (_drawnBucket)
                context.Cache().ReleaseTexture(_drawnSprite, _drawnBucket);
            _drawnSprite = _sprite;
        }
        _drawnBucket = bucket;
        if (texture && !texture->IsPlaceholder() && _preserveAspect && texture->Height() > 0) {
            float aspect = static_cast<float>(texture->Width()) / texture->Height();
            Vector2 c = r.Center();
            if (r.width / r.height > aspect) {
                float w = r.height * aspect;
                r = {c.x - w / 2, r.y, w, r.height};
            } else {
                float h = r.width / aspect;
                r = {r.x, c.y - h / 2, r.width, h};
            }
        }
    } else if (_drawnBucket) {
        context.Cache().ReleaseTexture(_drawnSprite, _drawnBucket);  // a solid colour now
        _drawnSprite.clear();
        _drawnBucket = 0;
    }

    auto corners = [&](Rect q) {
        return std::array<Vector2, 4>{toScreen.Apply({q.x, q.y}), toScreen.Apply({q.x, q.y + q.height}),
                                      toScreen.Apply({q.x + q.width, q.y + q.height}),
                                      toScreen.Apply({q.x + q.width, q.y})};
    };

    if (_type == Type::Simple || _fillAmount >= 1) {
        context.DrawQuad(corners(r), color, texture, {0, 0}, {1, 1}, material);
    } else if (_fillAmount <= 0) {
        return;
    } else if (_fillMethod == FillMethod::Horizontal) {
        float w = r.width * _fillAmount;
        if (_fillOrigin == FillOrigin::Right) {
            context.DrawQuad(corners({r.x + r.width - w, r.y, w, r.height}), color, texture, {1 - _fillAmount, 0},
                             {1, 1}, material);
        } else {
            context.DrawQuad(corners({r.x, r.y, w, r.height}), color, texture, {0, 0}, {_fillAmount, 1}, material);
        }
    } else {
        // A fan from the centre, from straight up through the corners to the end angle.
        Vector2 c = r.Center();
        float hw = r.width / 2, hh = r.height / 2;
        float corner = std::atan2(hw, hh);
        float end = _fillAmount * 2 * Pi;
        // Kept from frame to frame (a meter's fan is drawn every frame): no allocation at rest.
        thread_local std::vector<float> angles;
        thread_local std::vector<RenderVertex> v;
        thread_local std::vector<int> idx;
        angles.assign(1, 0.0f);
        v.clear();
        idx.clear();
        for (float a : {corner, Pi - corner, Pi + corner, 2 * Pi - corner}) {
            if (a < end)
                angles.push_back(a);
        }
        angles.push_back(end);
        auto boundary = [&](float a) {
            float dx = std::sin(a) * (_clockwise ? 1.0f : -1.0f), dy = std::cos(a);
            float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f;
            float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f;
            float k = std::min(tx, ty);
            return Vector2{c.x + dx * k, c.y + dy * k};
        };
        v.push_back({toScreen.Apply(c), color, Uv(r, c)});
        for (float a : angles) {
            Vector2 p = boundary(a);
            v.push_back({toScreen.Apply(p), color, Uv(r, p)});
        }
        for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) {
            idx.insert(idx.end(), {0, i, i + 1});
        }
        context.DrawTriangles(v, idx, texture, material);
    }

    if (material && material->Effect() == "shine")
        RenderShine(context, *material, toScreen, r, texture, color);
}

namespace {

// The cover's geometry on a `w` x `h` screen: the disc's or the hole's centre and the distance
// that takes it past the farthest corner.
void CoverGeometry(const Material& material, float w, float h, Vector2& centre, float& far) {
    Vector4 pos = material.GetVector("_Position", {0.5f, 0.5f, 0, 0});
    centre = Vector2{pos.x * w, (1 - pos.y) * h};
    far = 0;
    for (Vector2 corner : {Vector2{0, 0}, Vector2{w, 0}, Vector2{0, h}, Vector2{w, h}}) {
        far = std::max(far, Vector2::Distance(centre, corner));
    }
    far += 2;
}

}  // namespace

std::optional<Image::ScreenBox> Image::CoverHole(int width, int height) const {
    const Material* material = GetMaterial().get();
    if (material == nullptr || material->Effect() != "cover" || GetColor().a < 1)
        return std::nullopt;
    const float progress = material->GetFloat("_Progress", 0);
    if (progress <= 1 || progress >= 2)
        return std::nullopt;
    Vector2 centre;
    float far = 0;
    CoverGeometry(*material, static_cast<float>(width), static_cast<float>(height), centre, far);
    // A pixel of margin beyond the rows and runs RenderCover leaves open.
    const float radius = far * EaseInOutSine(progress - 1) + 1;
    ScreenBox box;
    box.x0 = std::clamp(static_cast<int>(std::floor(centre.x - radius)), 0, width);
    box.x1 = std::clamp(static_cast<int>(std::ceil(centre.x + radius)), 0, width);
    box.y0 = std::clamp(static_cast<int>(std::floor(centre.y - radius)), 0, height);
    box.y1 = std::clamp(static_cast<int>(std::ceil(centre.y + radius)), 0, height);
    return box;
}

void Image::RenderCover(RenderContext& context, const Material& material, Color color) {
    float progress = material.GetFloat("_Progress", 0);
    if (progress <= 0 || progress >= 2)
        return;
    const Camera& cam = context.GetCamera();
    const int width = cam.Width(), height = cam.Height();
    Vector2 centre;
    float far = 0;
    CoverGeometry(material, static_cast<float>(width), static_cast<float>(height), centre, far);
    // A disc growing from the point until it covers the view, then the covered view with a hole
    // growing from the point. Either is drawn as one run of pixels per row (two beside the
    // hole), and rows with the same runs as the row above merge into one rectangle: a cover of
    // the whole view is a single fill. Filled triangles reaching past the view cost SDL's
    // software renderer 5-28 ms a frame for the same shape.
    const bool growing = progress <= 1;
    const float radius = far * EaseInOutSine(growing ? progress : progress - 1);
    auto span = [&](int row, int& x0, int& x1) {
        // The circle's pixels on this row: centres within the radius.
        float dy = static_cast<float>(row) + 0.5f - centre.y;
        if (std::fabs(dy) >= radius) {
            x0 = x1 = 0;
            return;
        }
        float half = std::sqrt(radius * radius - dy * dy);
        x0 = std::clamp(static_cast<int>(std::lround(centre.x - half)), 0, width);
        x1 = std::clamp(static_cast<int>(std::lround(centre.x + half)), 0, width);
    };
    struct Runs {
        int a0, a1, b0, b1;  // up to two runs [a0, a1) and [b0, b1)
        bool operator==(const Runs&) const = default;
    };
    auto fill = [&](int x0, int x1, int y0, int y1) {
        if (x1 <= x0 || y1 <= y0)
            return;
        const float fx0 = static_cast<float>(x0), fx1 = static_cast<float>(x1);
        const float fy0 = static_cast<float>(y0), fy1 = static_cast<float>(y1);
        context.DrawQuad({Vector2{fx0, fy1}, Vector2{fx0, fy0}, Vector2{fx1, fy0}, Vector2{fx1, fy1}}, color, nullptr,
                         {0, 0}, {1, 1}, &material);
    };
    Runs current{};
    int from = 0;
    for (int row = 0; row <= height; ++row) {
        Runs runs{};
        if (row < height) {
            int x0 = 0, x1 = 0;
            span(row, x0, x1);
            runs = growing ? Runs{x0, x1, 0, 0} : (x1 > x0 ? Runs{0, x0, x1, width} : Runs{0, width, 0, 0});
        }
        if (row == height || !(runs == current)) {
            fill(current.a0, current.a1, from, row);
            fill(current.b0, current.b1, from, row);
            current = runs;
            from = row;
        }
    }
}

void Image::RenderShine(RenderContext& context, const Material& material, const Affine2& toScreen, Rect r,
                        Texture* texture, Color color) {
    // The band's centre runs from below the image (-1) to above it (1).
    float offset;
    if (material.HasFloat("_Progress")) {
        offset = material.GetFloat("_Progress");
    } else {
        double time = material.HasFloat("_Time")          ? material.GetFloat("_Time")
                      : material.HasFloat("_CurrentTime") ? material.GetFloat("_CurrentTime")
                                                          : context.Time();
        // Without _Progress the band repeats every two seconds: time 3.5 leaves 1.5, so the offset
        // is 0.5.
        offset = static_cast<float>(std::fmod(time, 2.0)) - 1;
    }
    float half = r.height * material.GetFloat("_Width", 0.2f);
    // Adding half to the travel hides the band completely at both ends: with height 100 and half
    // 20, offset -1 puts the centre 20 below the bottom edge.
    float centreY = r.y + r.height / 2 + offset * (r.height / 2 + half);
    float intensity = material.GetFloat("_Intensity", 0.6f) * color.a;
    float ys[3] = {std::max(r.y, centreY - half), std::clamp(centreY, r.y, r.y + r.height),
                   std::min(r.y + r.height, centreY + half)};
    // Also catches a width of 0, before half is used as a divisor below.
    if (ys[2] <= ys[0])
        return;
    std::vector<RenderVertex> v;
    for (int row = 0; row < 3; ++row) {
        float a = row == 1 ? intensity : intensity * (1 - std::fabs(ys[row] - centreY) / half);
        Color c{1, 1, 1, std::max(0.0f, a)};
        for (float x : {r.x, r.x + r.width}) {
            Vector2 p{x, ys[row]};
            v.push_back({toScreen.Apply(p), c, Uv(r, p)});
        }
    }
    // Vertices come in left and right pairs per row, so these are two quads, 0 to 3 and 2 to 5,
    // sharing the middle row.
    std::vector<int> idx{0, 2, 3, 0, 3, 1, 2, 4, 5, 2, 5, 3};
    context.DrawRaw(v, idx, texture ? texture->Sdl() : nullptr, true);
}

}  // namespace Platform::Engine
