/*
 * Clears the target, settles once per frame whether a cover hides the view, then recurses through
 * both scenes with a single RenderContext. Alpha and clip travel down the recursion by value, so a
 * branch cannot disturb its siblings. The SDL clip rectangle and the under-cover flag are shared
 * state instead: the clip is put back on leaving a masked subtree, and the flag drops in mid-walk
 * when the cover is reached. The cover and its hole must therefore be known before the walk, and
 * the caches end their frame after it.
 */
#include "platform/engine/Renderer.hpp"

#include "platform/engine/Application.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GlyphCache.hpp"
#include "platform/engine/Graphic.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/RenderContext.hpp"
#include "platform/engine/ResourceCache.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Platform::Engine {

namespace {
// Rounds to the nearest step after clamping: 0.5 gives 127.5 and so 128, while 1.2 gives 255.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }
}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, ResourceCache& cache) : _renderer(renderer), _cache(cache) {
    _cache.AttachRenderer(renderer);
}

void Renderer::ApplyClip(const Clip& clip) {
    if (!clip.active) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    // Masks that do not meet intersect to x1 below x0, so the size is held at zero and handled as
    // empty below.
    SDL_Rect r{clip.x0, clip.y0, std::max(0, clip.x1 - clip.x0), std::max(0, clip.y1 - clip.y0)};
    if (r.w == 0 || r.h == 0) {
        // SDL treats an empty clip as "no clip"; a one-pixel clip off screen hides everything.
        r = {-10, -10, 1, 1};
    }
    SDL_RenderSetClipRect(_renderer, &r);
}

void Renderer::Draw(Application& app) {
    // Returns at once for the renderer already attached; a different one makes the cache drop its
    // textures and glyphs.
    _cache.AttachRenderer(_renderer);
    _drawn = 0;
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, Byte(_clear.r), Byte(_clear.g), Byte(_clear.b), Byte(_clear.a));
    SDL_RenderClear(_renderer);
    RenderContext context(_renderer, _cache, app.MainCamera(), app.GetTime().unscaledTime);
    LocateCover(app);
    _underCover = _cover != nullptr;
    if (_underCover)
        ApplyClip(_hole);
    for (Scene* scene : {&app.ActiveScene(), &app.PersistentScene()}) {
        for (const auto& root : scene->Roots())
            DrawObject(*root, context, 1.0f, Clip{});
    }
    // The walk clears this only on reaching the cover's object, so it is cleared here too in case
    // that object was never visited.
    _underCover = false;
    SDL_RenderSetClipRect(_renderer, nullptr);
    if (GlyphCache* glyphs = _cache.Glyphs())
        glyphs->EndFrame();
    // Moves the cache to its next frame number and drops released textures this frame did not
    // draw, so it has to follow all drawing.
    _cache.EndFrame();
}

void Renderer::LocateCover(Application& app) {
    _cover = nullptr;
    Image* image = _coverImage.Get();
    if (&app.ActiveScene() != _coverScene) {
        _coverScene = &app.ActiveScene();  // a new scene: look at once
        _coverSearchIn = 0;
    }
    if (image == nullptr || !image->IsActiveAndEnabled()) {
        // Counts down only in frames without a usable image. After a search sets 30, the next 29
        // frames return here and the 30th searches again; a count of 0 searches at once.
        if (--_coverSearchIn > 0)
            return;
        _coverSearchIn = 30;
        image = nullptr;
        for (Scene* scene : {&app.ActiveScene(), &app.PersistentScene()}) {
            for (const auto& root : scene->Roots()) {
                if (image == nullptr)
                    image = SearchCover(*root);
            }
        }
        _coverImage = image;
        if (image == nullptr)
            return;
    }
    // At rest the cover is up with no hole: nothing more to look at in most frames.
    const auto box = image->CoverHole(app.MainCamera().Width(), app.MainCamera().Height());
    // A cover below full alpha lets the scene show through outside the hole, so clipping to the
    // hole would lose visible pixels.
    if (!box || ReachingAlpha(image->Object()) < 1)
        return;
    _cover = &image->Object();
    _hole = Clip{true, box->x0, box->y0, box->x1, box->y1};
}

// Components are taken last to first because DrawObject applies them first to last: a group that
// ignores its parents also discards groups listed before it on the same object. With 0.5 on the
// parent and such a group of 0.8 here, the result is 0.8.
float Renderer::ReachingAlpha(const GameObject& object) {
    // The product the drawing walk takes, from the object up: the groups below the nearest one
    // that ignores its parents, and that one.
    float alpha = 1.0f;
    for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
        const auto& components = o->Components();
        for (auto it = components.rbegin(); it != components.rend(); ++it) {
            if ((*it)->IsDestroyed() || !(*it)->Enabled())
                continue;
            if (auto* group = dynamic_cast<CanvasGroup*>(it->get())) {
                alpha *= group->Alpha();
                if (group->IgnoreParentGroups())
                    return alpha;
            }
        }
    }
    return alpha;
}

// Depth first, an object before its children, as the drawing walk goes; the first match wins and
// inactive branches are passed over.
Image* Renderer::SearchCover(GameObject& object) {
    if (!object.ActiveSelf() || object.IsDestroyPending())
        return nullptr;
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed() || !component->Enabled())
            continue;
        if (auto* image = dynamic_cast<Image*>(component.get())) {
            const Material* material = image->GetMaterial().get();
            if (material != nullptr && material->Effect() == "cover")
                return image;
        }
    }
    for (const auto& child : object.Children()) {
        if (Image* image = SearchCover(*child))
            return image;
    }
    return nullptr;
}

// The corners are sorted because the mapping to the screen may flip an axis. A 100 by 40 pixel
// rectangle gets a margin of 50 + 32 = 82, so with its left edge at 100 it counts once the hole's
// right edge passes 18.
bool Renderer::MayShowInHole(const GameObject& object, const RenderContext& context) const {
    const Rect b = object.Transform().WorldBounds();
    const Affine2 s = context.WorldToScreen();
    const Vector2 p0 = s.Apply({b.x, b.y});
    const Vector2 p1 = s.Apply({b.x + b.width, b.y + b.height});
    const float x0 = std::min(p0.x, p1.x), x1 = std::max(p0.x, p1.x);
    const float y0 = std::min(p0.y, p1.y), y1 = std::max(p0.y, p1.y);
    const float margin = 0.5f * std::max(x1 - x0, y1 - y0) + 32;
    return x1 + margin > static_cast<float>(_hole.x0) && x0 - margin < static_cast<float>(_hole.x1) &&
           y1 + margin > static_cast<float>(_hole.y0) && y0 - margin < static_cast<float>(_hole.y1);
}

Renderer::Clip Renderer::Within(Clip clip, const Clip& bound) {
    if (!bound.active)
        return clip;
    if (!clip.active)
        return bound;
    clip.x0 = std::max(clip.x0, bound.x0);
    clip.y0 = std::max(clip.y0, bound.y0);
    clip.x1 = std::min(clip.x1, bound.x1);
    clip.y1 = std::min(clip.y1, bound.y1);
    return clip;
}

void Renderer::DrawObject(GameObject& object, RenderContext& context, float alpha, Clip clip) {
    if (!object.ActiveSelf() || object.IsDestroyPending())
        return;
    if (_underCover && &object == _cover) {
        // The cover and everything after it draw as they are.
        _underCover = false;
        ApplyClip(clip);
    }
    // Beneath the cover, every clip also keeps to the hole.
    auto effective = [this](const Clip& c) { return _underCover ? Within(c, _hole) : c; };
    const Clip parentClip = clip;
    bool clipChanged = false;
    // Groups and masks are gathered in a pass of their own, so they also govern graphics listed
    // before them on the same object.
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed() || !component->Enabled())
            continue;
        if (auto* group = dynamic_cast<CanvasGroup*>(component.get())) {
            alpha = (group->IgnoreParentGroups() ? 1.0f : alpha) * group->Alpha();
        } else if (dynamic_cast<RectMask*>(component.get())) {
            Rect b = object.Transform().WorldBounds();
            Affine2 s = context.WorldToScreen();
            // World y points up and screen y down, so the world rectangle's top edge gives the
            // smaller screen y.
            Vector2 p0 = s.Apply({b.x, b.y + b.height});
            Vector2 p1 = s.Apply({b.x + b.width, b.y});
            // Halves round upwards for negative values too (10.5 to 11, -0.5 to 0), so masks
            // sharing an edge meet on the same pixel.
            Clip mask{true, static_cast<int>(std::floor(p0.x + 0.5f)), static_cast<int>(std::floor(p0.y + 0.5f)),
                      static_cast<int>(std::floor(p1.x + 0.5f)), static_cast<int>(std::floor(p1.y + 0.5f))};
            clip = Within(mask, clip);
            clipChanged = true;
        }
    }
    if (clipChanged)
        ApplyClip(effective(clip));
    if (alpha > 0) {
        for (const auto& component : object.Components()) {
            if (component->IsDestroyed() || !component->Enabled())
                continue;
            if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
                // Graphics that may draw far from their rectangle are not skipped; the clip alone
                // confines them.
                if (_underCover && graphic->StaysNearItsRect() && !MayShowInHole(object, context))
                    continue;
                // Set just before each graphic because the context is shared by the whole walk.
                context.SetAlpha(alpha);
                graphic->Render(context);
                ++_drawn;
            }
        }
    }
    // Children are walked even under a transparent group: one may ignore parent groups.
    for (const auto& child : object.Children())
        DrawObject(*child, context, alpha, clip);
    // The next sibling draws with whatever clip SDL holds, so the inherited one must be back
    // before returning.
    if (clipChanged)
        ApplyClip(effective(parentClip));
}

}  // namespace Platform::Engine
