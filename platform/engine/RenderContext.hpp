#pragma once
// What a graphic draws with: the SDL renderer, the resource cache, the camera's world-to-screen
// mapping, the canvas-group alpha of the graphic being drawn, the clock for animated effects,
// and drawing helpers that apply a material's effect (grayscale variants) to solid and textured
// geometry. Coordinates passed to the helpers are screen pixels (origin top-left, y down).
#include "platform/engine/Math.hpp"

#include <array>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;

namespace Platform::Engine {

class Camera;
class Material;
class RectTransform;
class ResourceCache;
class Texture;

struct RenderVertex {
    Vector2 position;  // screen pixels
    Color color;
    Vector2 uv;  // texture coordinates 0..1 (top-left origin)
};

class RenderContext {
public:
    RenderContext(SDL_Renderer* renderer, ResourceCache& cache, const Camera& camera, double time);

    SDL_Renderer* Sdl() const { return _renderer; }
    ResourceCache& Cache() const { return _cache; }
    const Camera& GetCamera() const { return _camera; }
    // The product of the canvas-group alphas above the graphic being drawn.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    // Seconds since start (unscaled), for effects whose material has no "_Time".
    double Time() const { return _time; }

    Affine2 WorldToScreen() const { return _worldToScreen; }
    Affine2 LocalToScreen(const RectTransform& t) const;
    // Screen pixels per local unit of a transform (its mean axis scale).
    static float PixelScale(const Affine2& localToScreen);

    // How much grey an effect mixes in: 0 colour, 1 fully grey.
    static float GrayAmount(const Material* material);
    static Color ToGray(Color c, float amount);

    // Triangles (indices into vertices), textured or solid (texture nullptr); the material's
    // grayscale share is applied to the vertex colours and, for a texture, by drawing its
    // greyscale twin over it.
    void DrawTriangles(const std::vector<RenderVertex>& vertices, const std::vector<int>& indices, Texture* texture,
                       const Material* material);
    // A quad by its screen corners (bottom-left, top-left, top-right, bottom-right of the local
    // rectangle) and the texture's sub-rectangle uvMin..uvMax; axis-aligned quads take the
    // renderer's fast path.
    void DrawQuad(const std::array<Vector2, 4>& corners, Color color, Texture* texture, Vector2 uvMin, Vector2 uvMax,
                  const Material* material);
    // Raw triangles straight to SDL (no effect), with an SDL texture or none, and a blend mode
    // choice for additive highlights.
    void DrawRaw(const std::vector<RenderVertex>& vertices, const std::vector<int>& indices, SDL_Texture* texture,
                 bool additive = false);
    // An axis-aligned copy of a texture's pixel rectangle to a screen rectangle, tinted; the
    // cheapest path in software when the sizes match (no scaling).
    void CopyRect(SDL_Texture* texture, int sx, int sy, int sw, int sh, float dx, float dy, float dw, float dh,
                  Color color);

    // A solid rectangle of screen pixels: a plain fill when opaque; a translucent one of some
    // size, with the software renderer, as copies of a fill tile blended by the colour's alpha
    // (ResourceCache::FillTile), which costs half a blended fill.
    void FillRect(const SDL_Rect& rect, Color color);

private:
    // Draws `src` of the texture at `dst` in `color` through a prepared copy (scaled and tinted
    // once, then copied plainly); false when the caller must draw it itself.
    bool CopyPrepared(Texture& texture, const SDL_Rect& src, const SDL_FRect& dst, Color color);

    SDL_Renderer* _renderer;
    ResourceCache& _cache;
    const Camera& _camera;
    Affine2 _worldToScreen;
    float _alpha = 1;
    double _time;
};

}  // namespace Platform::Engine
