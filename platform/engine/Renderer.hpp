#pragma once
// Draws a frame: clears the target, then walks the active scene and, on top of it, the
// persistent scene in hierarchy order, skipping inactive objects, multiplying canvas-group
// alpha down the tree (a group that ignores parent groups starts afresh), clipping subtrees
// under a RectMask to its screen bounds (nested masks intersect) and asking each enabled
// graphic to draw itself. Presenting is the host's.
//
// While an opaque screen-change cover hides all of the view but its hole, what is drawn beneath
// it is clipped to the hole's box, and graphics well away from the box are not drawn at all: the
// first frame of a new scene, which comes under the cover, then costs what the hole shows
// instead of building every sprite, shape and line of text of the screen at once (they are built
// as the hole grows over them).
#include "platform/engine/Math.hpp"
#include "platform/engine/WeakRef.hpp"

struct SDL_Renderer;

namespace Platform::Engine {

class Application;
class GameObject;
class Image;
class Scene;
class RenderContext;
class ResourceCache;

class Renderer {
public:
    // Both are non-owning and must outlive the renderer; the cache is bound to this renderer.
    Renderer(SDL_Renderer* renderer, ResourceCache& cache);

    void SetClearColor(Color c) { _clear = c; }
    Color ClearColor() const { return _clear; }
    void Draw(Application& app);
    // Graphics drawn by the last Draw (for statistics and tests).
    int LastDrawCount() const { return _drawn; }

private:
    struct Clip {
        bool active = false;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    void DrawObject(GameObject& object, RenderContext& context, float alpha, Clip clip);
    void ApplyClip(const Clip& clip);
    // `clip` kept to `bound` as well (either may be off: then the other holds alone).
    static Clip Within(Clip clip, const Clip& bound);
    // The cover image of this frame, if one is up in its second half (see Image::CoverHole) and
    // opaque: the one found before while it lives and is switched on; otherwise a search of the
    // scenes, every 30th frame at most (a walk over every object) and in a new scene's first frame.
    void LocateCover(Application& app);
    Image* SearchCover(GameObject& object);
    // The alpha the canvas groups on and above `object` give it.
    static float ReachingAlpha(const GameObject& object);
    // Whether a graphic beneath the cover may show in its hole: its screen rectangle, with a
    // margin for shadows and overflowing text, meets the hole's box.
    bool MayShowInHole(const GameObject& object, const RenderContext& context) const;

    WeakRef<Image> _coverImage;          // the screen cover, once found
    int _coverSearchIn = 0;              // frames until the next search
    const Scene* _coverScene = nullptr;  // the active scene of the last search
    const GameObject* _cover = nullptr;  // the cover drawn this frame, if any
    Clip _hole;                          // the box of its hole, in screen pixels
    bool _underCover = false;            // drawing what comes before the cover

    SDL_Renderer* _renderer;
    ResourceCache& _cache;
    Color _clear{0, 0, 0, 1};
    int _drawn = 0;
};

}  // namespace Platform::Engine
