/*
 * Turns scene trees into SDL draw calls with one depth-first pass per frame. Draw binds the cache,
 * clears the target and hands one shared RenderContext down the DrawObject recursion. Alpha and
 * clip travel as by-value parameters, so a subtree's changes end when its call returns, whereas
 * SDL's clip rectangle is shared state that has to be put back by hand. The cache's end-of-frame
 * upkeep runs after the last graphic, so its frame number stays the same throughout a walk.
 */
#include "platform/engine/Renderer.hpp"

#include "platform/engine/Application.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GlyphCache.hpp"
#include "platform/engine/Graphic.hpp"
#include "platform/engine/RenderContext.hpp"
#include "platform/engine/ResourceCache.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Platform::Engine {

namespace {
// Clamping first keeps colours beyond 0..1 from wrapping in the cast; 0.5 becomes lround(127.5) =
// 128.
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
    // Masks that do not overlap intersect to reversed edges, such as x0 = 200 and x1 = 100, which
    // become a width of 0 here.
    SDL_Rect r{clip.x0, clip.y0, std::max(0, clip.x1 - clip.x0), std::max(0, clip.y1 - clip.y0)};
    if (r.w == 0 || r.h == 0) {
        // SDL treats an empty clip as "no clip"; a one-pixel clip off screen hides everything.
        r = {-10, -10, 1, 1};
    }
    SDL_RenderSetClipRect(_renderer, &r);
}

void Renderer::Draw(Application& app) {
    _cache.AttachRenderer(_renderer);
    _drawn = 0;
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, Byte(_clear.r), Byte(_clear.g), Byte(_clear.b), Byte(_clear.a));
    SDL_RenderClear(_renderer);
    RenderContext context(_renderer, _cache, app.MainCamera(), app.GetTime().unscaledTime);
    for (Scene* scene : {&app.ActiveScene(), &app.PersistentScene()}) {
        for (const auto& root : scene->Roots())
            DrawObject(*root, context, 1.0f, Clip{});
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    if (GlyphCache* glyphs = _cache.Glyphs())
        glyphs->EndFrame();
    _cache.EndFrame();
}

void Renderer::DrawObject(GameObject& object, RenderContext& context, float alpha, Clip clip) {
    if (!object.ActiveSelf() || object.IsDestroyPending())
        return;
    const Clip parentClip = clip;
    bool clipChanged = false;
    // Groups and masks are gathered in a pass of their own, so they also affect graphics listed
    // before them on the same object.
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed() || !component->Enabled())
            continue;
        if (auto* group = dynamic_cast<CanvasGroup*>(component.get())) {
            alpha = (group->IgnoreParentGroups() ? 1.0f : alpha) * group->Alpha();
        } else if (dynamic_cast<RectMask*>(component.get())) {
            Rect b = object.Transform().WorldBounds();
            Affine2 s = context.WorldToScreen();
            // World y points up and screen y down, so the world rectangle's top-left corner gives
            // the smallest screen coordinates.
            Vector2 p0 = s.Apply({b.x, b.y + b.height});
            Vector2 p1 = s.Apply({b.x + b.width, b.y});
            Clip mask{true, static_cast<int>(std::floor(p0.x + 0.5f)), static_cast<int>(std::floor(p0.y + 0.5f)),
                      static_cast<int>(std::floor(p1.x + 0.5f)), static_cast<int>(std::floor(p1.y + 0.5f))};
            if (clip.active) {
                mask.x0 = std::max(mask.x0, clip.x0);
                mask.y0 = std::max(mask.y0, clip.y0);
                mask.x1 = std::min(mask.x1, clip.x1);
                mask.y1 = std::min(mask.y1, clip.y1);
            }
            clip = mask;
            clipChanged = true;
        }
    }
    if (clipChanged)
        ApplyClip(clip);
    if (alpha > 0) {
        for (const auto& component : object.Components()) {
            if (component->IsDestroyed() || !component->Enabled())
                continue;
            if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
                context.SetAlpha(alpha);
                graphic->Render(context);
                ++_drawn;
            }
        }
    }
    // Children are walked even under a transparent group: one may ignore parent groups.
    for (const auto& child : object.Children())
        DrawObject(*child, context, alpha, clip);
    // Siblings drawn next do not set the clip unless they carry a mask, so they rely on this
    // restore.
    if (clipChanged)
        ApplyClip(parentClip);
}

}  // namespace Platform::Engine
