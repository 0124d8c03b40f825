#pragma once
// Loads the game's assets by their path under the assets folder and keeps them: text and bytes,
// textures (SVG rasterised at the size they are drawn at, PNG as they are), fonts and audio
// clips. A missing or broken asset is logged once with its path and replaced: a magenta/black
// checker texture, no font (texts draw placeholder boxes), a silent clip, no text.
//
// Textures belong to one SDL renderer; attaching another renderer drops them. The root is
// LANTROVE_ASSETS when set, else "assets" next to the executable, else the install prefix's
// share/lantrove.
#include "platform/engine/PixelFormat.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;
namespace Platform::Engine {

class AudioClip;
class Font;
class FontFace;
class GlyphCache;

// A texture and, made on first use, its greyscale twin (luminance), for the grayscale effects,
// and its prepared copies (see Prepared). Both are made from the image's pixels: read back from
// the texture itself with the software renderer, else from the image's surface kept beside it.
class Texture {
public:
    Texture(SDL_Renderer* renderer, SDL_Surface* surface, bool placeholder);
    // A width x height texture whose pixels `paint` draws (into a surface of `format`,
    // TexturePixelFormat unless the picture is opaque and asks for TargetPixelFormat, which SDL's
    // software renderer copies and scales onto the target without converting): with the
    // software renderer straight into the texture's own, so no second copy is ever made.
    Texture(SDL_Renderer* renderer, int width, int height, const std::function<void(SDL_Surface&)>& paint,
            std::uint32_t format = TexturePixelFormat);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    SDL_Texture* Sdl() const { return _texture; }
    SDL_Texture* Gray();
    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsPlaceholder() const { return _placeholder; }

    // The source rectangle `src` of the texture scaled to w x h (linear filtering) with `rgba`
    // (colour modulation, R in the top byte) multiplied in, for a plain same-size copy. SDL's
    // software renderer blends an unscaled, unmodulated texture with its vectorised blitter
    // but takes a generic per-pixel path, several times slower, for any scaled, tinted or faded
    // copy: a dial disc in a palette colour cost 2 ms a frame that way. Null, and the caller
    // draws the slow way, until the same request has come in two consecutive frames, so an
    // animating size or colour is never baked anew every frame. `frame` counts drawn frames.
    SDL_Texture* Prepared(const SDL_Rect& src, int w, int h, std::uint32_t rgba, std::uint64_t frame);
    // Multiplies every pixel of a TexturePixelFormat surface by `rgba` (R in the top byte),
    // rounded: what a prepared copy holds, and what shapes that paint their colour into their own
    // pixels hold, so both look alike.
    static void Modulate(SDL_Surface& pixels, std::uint32_t rgba);
    // Drops the prepared copies not drawn for a while; whether any are left.
    bool DropStalePrepared(std::uint64_t frame);
    // How many prepared copies are made (requests seen once do not count).
    std::size_t PreparedCopies() const;
    // Pixel memory held: the texture, its prepared copies and a kept surface.
    std::size_t Bytes() const;

private:
    struct PreparedCopy {
        int sx, sy, sw, sh, w, h;
        std::uint32_t rgba;
        SDL_Texture* texture;  // owned; null for a request seen but not baked yet
        std::uint64_t lastUsed;
        bool Matches(const SDL_Rect& src, int ww, int hh, std::uint32_t c) const;
    };
    SDL_Texture* Bake(const SDL_Rect& src, int w, int h, std::uint32_t rgba);
    void SetModes();
    // The image's pixels for reading (the kept surface, or a view of the locked texture), null
    // when there are none; every non-null answer is handed back to UnlockSource.
    SDL_Surface* LockSource();
    void UnlockSource(SDL_Surface* source);

    SDL_Renderer* _renderer;
    SDL_Surface* _surface;  // owned; kept for the greyscale twin and prepared copies when
                            // the texture cannot be read back (null when it can)
    SDL_Texture* _texture = nullptr;
    SDL_Texture* _gray = nullptr;
    std::vector<PreparedCopy> _prepared;
    int _width = 0;
    int _height = 0;
    bool _placeholder;
    bool _readable = false;  // a streaming texture whose lock reads its pixels
    std::uint32_t _format = TexturePixelFormat;
};

// What graphics hand back to the cache when they go (see ResourceCache::Releases): the keys of
// generated textures and the sprite and size bucket of loaded ones.
struct CacheReleases {
    std::vector<std::uint64_t> generated;
    std::vector<std::pair<std::string, int>> textures;
};

class ResourceCache {
public:
    explicit ResourceCache(std::filesystem::path root = DefaultAssetsRoot());
    ~ResourceCache();
    ResourceCache(const ResourceCache&) = delete;
    ResourceCache& operator=(const ResourceCache&) = delete;

    static std::filesystem::path DefaultAssetsRoot();
    const std::filesystem::path& Root() const { return _root; }

    // nullopt (logged once) when the file is missing or unreadable. These touch nothing of the
    // cache but its root, so another thread may call them (the word index's worker does).
    std::optional<std::string> LoadText(const std::string& path);
    std::optional<std::vector<std::uint8_t>> LoadBytes(const std::string& path);

    // Binds the cache to a renderer; textures of a previous renderer are dropped.
    void AttachRenderer(SDL_Renderer* renderer);
    SDL_Renderer* AttachedRenderer() const { return _renderer; }
    // Whether the attached renderer is SDL's software one (its textures are read back, and its
    // blending paths differ in cost).
    bool SoftwareRenderer() const { return _software; }
    // The texture for a path drawn about `pixelSize` pixels large (its longer side). SVGs are
    // rasterised per size bucket; other images load once. Never null while a renderer is
    // attached (the placeholder stands in for broken files).
    Texture* GetTexture(const std::string& path, int pixelSize);
    Texture* Placeholder();
    // A font by fontconfig family or by an asset path ending in .ttf/.otf, at a pixel size;
    // nullptr (logged once) when none can be opened. An empty family is the default font: the
    // files set by SetDefaultFont, else fontconfig's "DejaVu Sans". The pointer is good until
    // the next EndFrame: a size not asked for in FontKeepFrames drawn frames (the sizes a
    // scaling text passes through, the texts of hidden screens) is closed with its glyphs and
    // opened again when asked for; the glyph cache drops unused lines after as long anyway.
    // All sizes of a file share one open face (see Font), closed with its last size.
    static constexpr std::uint64_t FontKeepFrames = 120;
    Font* GetFont(const std::string& family, bool bold, int pixelSize);
    std::size_t OpenFontCount() const { return _fonts.size(); }
    std::size_t OpenFaceCount() const { return _faces.size(); }
    // The default font's regular and bold faces as asset paths (the game ships its own).
    void SetDefaultFont(std::string regularPath, std::string boldPath);

    // Textures drawn by the caller (shapes rasterised at the size they are drawn at), kept
    // under a 64-bit key of everything that shaped them. Lookups allocate nothing, so a frame
    // that draws only cached shapes allocates nothing. Beyond GeneratedCapacity entries, or
    // GeneratedBudget bytes of pixels, the least recently used ones not drawn in the current
    // frame are dropped, as are those of graphics switched off or destroyed (Releases) not
    // drawn in it: pointers are valid until the next AddGenerated or EndFrame.
    static constexpr std::size_t GeneratedCapacity = 384;
    // Four 540x960 screens of pixels: the shapes of the screens and dialogs in use fit, while
    // sizes left behind by animations and screens long closed go.
    static constexpr std::size_t GeneratedBudget = 8u << 20;
    Texture* FindGenerated(std::uint64_t key);
    // A width x height texture that `paint` draws in place (see Texture): a big shape never
    // exists twice, even briefly. nullptr without a renderer or for an empty size.
    // `format` as for Texture.
    Texture* AddGenerated(std::uint64_t key, int width, int height, const std::function<void(SDL_Surface&)>& paint,
                          std::uint32_t format = TexturePixelFormat);
    // A user of the texture under `key` has moved on to another one (a shape that changed size,
    // colour or radius): it goes at the end of the frame unless something draws it in that frame.
    void ReleaseGenerated(std::uint64_t key);
    std::size_t GeneratedCount() const { return _generated.size(); }
    std::size_t GeneratedBytes() const { return _generatedBytes; }
    // The same for a loaded image: an image that now draws another sprite or size bucket releases
    // the one it drew; unless something else draws it in the frame it is dropped at EndFrame
    // and loaded again when next asked for.
    void ReleaseTexture(const std::string& path, int pixelSize);
    // Whether `path` drawn about `pixelSize` and about `otherPixelSize` pixels large is one
    // texture: the same size bucket of an SVG, or any two sizes of a picture that loads once.
    bool SameTexture(const std::string& path, int pixelSize, int otherPixelSize) const;
    // Where a graphic that is destroyed leaves what it drew, released at the next EndFrame. A
    // graphic keeps it weakly: at exit the scenes go after the cache and find nothing to leave.
    std::weak_ptr<CacheReleases> Releases() const { return _inbox; }
    std::size_t TextureCount() const { return _textures.size(); }
    // Glyph atlas pages for the attached renderer (nullptr without a renderer).
    GlyphCache* Glyphs() { return _glyphs.get(); }
    // An audio clip; a missing or broken file gives a silent clip (logged once). An effect is
    // decoded as it loads when the mixer is open; a streamed clip (music) never is.
    std::shared_ptr<AudioClip> GetAudioClip(const std::string& path, bool streamed = false);
    // Decodes loaded effects that wait for it (loaded before the mixer opened), stopping once
    // `budgetSeconds` have been spent; whether any still wait. Called every frame, it spreads
    // the work over the first frames after the device opens.
    bool PrepareAudioClips(double budgetSeconds);
    // Whether PrepareAudioClips has effects to decode now (never while the mixer is closed).
    bool AudioClipsWaiting() const;

    // Size buckets for rasterising vector images: steps of 16 px up to 256, then of 64.
    static int SizeBucket(int pixelSize);

    // A FillTileSize texture of one opaque colour (R in the top byte) in the target's layout,
    // without alpha, for translucent fills (see RenderContext::FillRect): SDL's software
    // renderer blends such a copy by a constant alpha two channels at a time, in half the
    // instructions of a blended fill. Kept while drawn; one not drawn for FillTileKeepFrames
    // goes, and at most FillTileCount are kept. Null without a renderer.
    static constexpr int FillTileWidth = 256;
    static constexpr int FillTileHeight = 64;
    static constexpr std::uint64_t FillTileKeepFrames = 120;
    static constexpr std::size_t FillTileCount = 8;
    SDL_Texture* FillTile(std::uint32_t rgb);
    std::size_t FillTiles() const { return _fillTiles.size(); }

    // Drawn frames so far (for Texture::Prepared); EndFrame counts one and drops prepared
    // copies that are no longer drawn.
    std::uint64_t Frame() const { return _frame; }
    void EndFrame();
    // A texture with prepared copies, to be swept at EndFrame.
    void NotePrepared(Texture* texture);

private:
    std::filesystem::path Resolve(const std::string& path) const;
    SDL_Surface* LoadSurface(const std::string& path, int bucket, bool& isVector);

    std::filesystem::path _root;
    SDL_Renderer* _renderer = nullptr;
    bool _software = false;
    void DropReleased();
    // Drops the generated textures in the inbox (of graphics switched off or destroyed) unless
    // drawn in this frame.
    void DropSwitchedOff();
    // The whole file under the assets root; nullopt (logged once) when it is missing or unreadable.
    template <class Buffer>
    std::optional<Buffer> LoadWhole(const std::string& path);
    // Whether `path` was loaded and is not an SVG: one texture for every size.
    bool KnownRaster(const std::string& path) const;
    // The key a texture of `path` drawn at `pixelSize` is kept under, written into `key`.
    void TextureKey(const std::string& path, int pixelSize, std::string& key) const;

    struct Loaded {
        std::unique_ptr<Texture> texture;
        std::uint64_t drawnFrame = 0;  // _frame when last asked for
        bool released = false;
    };
    std::map<std::string, Loaded> _textures;  // key: path '#' bucket
    std::map<std::string, bool> _vector;      // path -> is an SVG
    std::unique_ptr<Texture> _placeholder;
    std::map<std::string, std::string> _fontFiles;  // family/bold -> file ("" none)
    struct OpenFace {
        std::unique_ptr<FontFace> face;  // null when the file could not be opened
        std::size_t sizes = 0;           // open fonts of it
    };
    std::map<std::string, OpenFace> _faces;  // file, '#embolden' when thickened
    struct OpenFont {
        std::unique_ptr<Font> font;  // null when its face could not be opened
        std::string faceKey;
        std::uint64_t usedFrame = 0;
    };
    void CloseUnusedFonts();
    std::map<std::string, OpenFont> _fonts;  // face key '#' px
    std::unique_ptr<GlyphCache> _glyphs;
    std::map<std::string, std::shared_ptr<AudioClip>> _clips;
    bool _clipsWaiting = false;           // a clip was loaded while the mixer was closed
    std::vector<Texture*> _withPrepared;  // non-owning: textures of _textures, _generated or _placeholder
    std::uint64_t _frame = 0;
    std::string _defaultRegular;
    std::string _defaultBold;
    struct Generated {
        std::unique_ptr<Texture> texture;
        std::uint64_t lastUse = 0;
        std::uint64_t drawnFrame = 0;  // _frame when last found or added
        std::size_t bytes = 0;
        bool released = false;
    };
    void TrimGenerated(std::size_t incoming);
    Texture* KeepGenerated(std::uint64_t key, std::unique_ptr<Texture> texture);
    std::unordered_map<std::uint64_t, Generated> _generated;
    // Drops a generated texture and its bytes from the count; its prepared copies are noted by
    // texture, so it is forgotten there first. Answers the entry after it.
    decltype(_generated)::iterator EraseGenerated(decltype(_generated)::iterator it);
    struct FillTileEntry {
        std::uint32_t rgb = 0;
        SDL_Texture* texture = nullptr;  // owned
        std::uint64_t drawnFrame = 0;
    };
    void DropFillTiles(bool all);
    std::vector<FillTileEntry> _fillTiles;
    std::uint64_t _generatedClock = 0;
    std::size_t _generatedBytes = 0;
    bool _releases = false;  // some entry is marked released
    std::shared_ptr<CacheReleases> _inbox = std::make_shared<CacheReleases>();
    bool _ttfReady = false;
};

}  // namespace Platform::Engine
