#pragma once
// Loads the game's assets by their path under the assets folder and keeps them: text and bytes,
// textures (SVG rasterised at the size they are drawn at, PNG as they are), fonts and audio
// clips. A missing or broken asset is logged once with its path and replaced: a magenta/black
// checker texture, no font (texts draw placeholder boxes), a silent clip, no text.
//
// Textures belong to one SDL renderer; attaching another renderer drops them. The root is
// LANTROVE_ASSETS when set, else "assets" next to the executable, else the install prefix's
// share/lantrove.
#include <cstdint>
#include <filesystem>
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
typedef struct _TTF_Font TTF_Font;

namespace Platform::Engine {

class AudioClip;
class GlyphCache;

// A texture and, made on first use, its greyscale twin (luminance), for the grayscale effects,
// and its prepared copies (see Prepared).
class Texture {
public:
    Texture(SDL_Renderer* renderer, SDL_Surface* surface, bool placeholder);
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
    // Drops the prepared copies not drawn for a while; whether any are left.
    bool DropStalePrepared(std::uint64_t frame);
    // How many prepared copies are made (requests seen once do not count).
    std::size_t PreparedCopies() const;

private:
    struct PreparedCopy {
        int sx, sy, sw, sh, w, h;
        std::uint32_t rgba;
        SDL_Texture* texture;  // owned; null for a request seen but not baked yet
        std::uint64_t lastUsed;
        bool Matches(const SDL_Rect& src, int ww, int hh, std::uint32_t c) const;
    };
    SDL_Texture* Bake(const SDL_Rect& src, int w, int h, std::uint32_t rgba);

    SDL_Renderer* _renderer;
    SDL_Surface* _surface;  // owned; kept to build the greyscale twin
    SDL_Texture* _texture = nullptr;
    SDL_Texture* _gray = nullptr;
    std::vector<PreparedCopy> _prepared;
    int _width = 0;
    int _height = 0;
    bool _placeholder;
};

class ResourceCache {
public:
    explicit ResourceCache(std::filesystem::path root = DefaultAssetsRoot());
    ~ResourceCache();
    ResourceCache(const ResourceCache&) = delete;
    ResourceCache& operator=(const ResourceCache&) = delete;

    static std::filesystem::path DefaultAssetsRoot();
    const std::filesystem::path& Root() const { return _root; }

    // nullopt (logged once) when the file is missing or unreadable.
    std::optional<std::string> LoadText(const std::string& path);
    std::optional<std::vector<std::uint8_t>> LoadBytes(const std::string& path);

    // Binds the cache to a renderer; textures of a previous renderer are dropped.
    void AttachRenderer(SDL_Renderer* renderer);
    SDL_Renderer* AttachedRenderer() const { return _renderer; }
    // The texture for a path drawn about `pixelSize` pixels large (its longer side). SVGs are
    // rasterised per size bucket; other images load once. Never null while a renderer is
    // attached (the placeholder stands in for broken files).
    Texture* GetTexture(const std::string& path, int pixelSize);
    Texture* Placeholder();
    // A font by fontconfig family or by an asset path ending in .ttf/.otf, at a pixel size;
    // nullptr (logged once) when none can be opened. An empty family is the default font: the
    // files set by SetDefaultFont, else fontconfig's "DejaVu Sans".
    TTF_Font* GetFont(const std::string& family, bool bold, int pixelSize);
    // The default font's regular and bold faces as asset paths (the game ships its own).
    void SetDefaultFont(std::string regularPath, std::string boldPath);

    // Textures drawn by the caller (shapes rasterised at the size they are drawn at), kept
    // under a 64-bit key of everything that shaped them. Lookups allocate nothing, so a frame
    // that draws only cached shapes allocates nothing. Beyond GeneratedCapacity entries the
    // least recently used half is dropped: pointers are valid until the next AddGenerated.
    static constexpr std::size_t GeneratedCapacity = 384;
    Texture* FindGenerated(std::uint64_t key);
    // Takes the surface (RGBA32); nullptr without a renderer or surface.
    Texture* AddGenerated(std::uint64_t key, SDL_Surface* surface);
    std::size_t GeneratedCount() const { return _generated.size(); }
    // Glyph atlas pages for the attached renderer (nullptr without a renderer).
    GlyphCache* Glyphs() { return _glyphs.get(); }
    // An audio clip; a missing or broken file gives a silent clip (logged once). An effect is
    // decoded as it loads when the mixer is open; a streamed clip (music) never is.
    std::shared_ptr<AudioClip> GetAudioClip(const std::string& path, bool streamed = false);
    // Decodes loaded effects that wait for it (loaded before the mixer opened), stopping once
    // `budgetSeconds` have been spent; whether any still wait. Called every frame, it spreads
    // the work over the first frames after the device opens.
    bool PrepareAudioClips(double budgetSeconds);

    // Size buckets for rasterising vector images: steps of 16 px up to 256, then of 64.
    static int SizeBucket(int pixelSize);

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
    std::map<std::string, std::unique_ptr<Texture>> _textures;  // key: path '#' bucket
    std::map<std::string, bool> _vector;                        // path -> is an SVG
    std::unique_ptr<Texture> _placeholder;
    std::map<std::string, std::string> _fontFiles;  // family/bold -> file ("" none)
    std::map<std::string, TTF_Font*> _fonts;        // file '#' px -> owned font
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
    };
    std::unordered_map<std::uint64_t, Generated> _generated;
    std::uint64_t _generatedClock = 0;
    bool _ttfReady = false;
};

}  // namespace Platform::Engine
