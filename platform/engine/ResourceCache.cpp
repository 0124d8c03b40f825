#include "platform/engine/ResourceCache.hpp"

#include "platform/core/Log.hpp"
#include "platform/engine/AudioClip.hpp"
#include "platform/engine/AudioDevice.hpp"
#include "platform/engine/Font.hpp"
#include "platform/engine/GlyphCache.hpp"
#include "platform/engine/PixelFormat.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>

namespace Platform::Engine {

namespace {

// Only s is lowercased, so the suffix must be given in lower case: "A.SVG" matches ".svg".
bool EndsWith(const std::string& s, const char* suffix) {
    std::string suf(suffix);
    if (s.size() < suf.size())
        return false;
    for (std::size_t i = 0; i < suf.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[s.size() - suf.size() + i])) != suf[i])
            return false;
    }
    return true;
}

// An 8x8-cell magenta/black checker, unmistakable on screen.
SDL_Surface* MakeChecker() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, TexturePixelFormat);
    if (!s)
        return nullptr;
    for (int y = 0; y < 32; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < 32; ++x) {
            // Pixel (9, 3) lies in cell (1, 0), an odd sum, and is black; (9, 9) lies in cell (1,
            // 1) and is magenta.
            bool magenta = ((x / 8) + (y / 8)) % 2 == 0;
            row[x] = magenta ? SDL_MapRGBA(s->format, 255, 0, 255, 255) : SDL_MapRGBA(s->format, 0, 0, 0, 255);
        }
    }
    return s;
}

// Fontconfig picks the nearest installed font, so an unknown family usually yields a substitute's
// path; the result is empty only when no usable match comes back.
std::string FindFontFile(const std::string& family, bool bold) {
    if (!FcInit())
        return {};
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // Both substitution steps have to precede FcFontMatch, which expects a pattern already filled
    // in by the configuration and the defaults.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    if (match) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) {
            // The path belongs to the match pattern, so it is copied before that pattern is
            // destroyed.
            file = reinterpret_cast<const char*>(path);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}

}  // namespace

// --- Texture -------------------------------------------------------------------------------

namespace {

// Whether a texture of this renderer can be read back: the software renderer keeps a streaming
// texture's pixels in plain memory and lets a lock read them, so the texture itself is the only
// copy of an image. Other renderers keep theirs on the GPU and the image's surface stays.
bool ReadsTextures(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

Texture::Texture(SDL_Renderer* renderer, SDL_Surface* surface, bool placeholder)
        : _renderer(renderer), _surface(surface), _placeholder(placeholder) {
    if (!_surface)
        return;
    _width = _surface->w;
    _height = _surface->h;
    if (ReadsTextures(renderer)) {
        // In the drawing format, so blits take SDL's fast same-layout path.
        SDL_Surface* pixels = _surface;
        if (pixels->format->format != TexturePixelFormat)
            pixels = SDL_ConvertSurfaceFormat(_surface, TexturePixelFormat, 0);
        if (pixels) {
            _texture = SDL_CreateTexture(renderer, TexturePixelFormat, SDL_TEXTUREACCESS_STREAMING, _width, _height);
            if (_texture && SDL_UpdateTexture(_texture, nullptr, pixels->pixels, pixels->pitch) != 0) {
                SDL_DestroyTexture(_texture);
                _texture = nullptr;
            }
            if (pixels != _surface)
                SDL_FreeSurface(pixels);
        }
        if (_texture) {
            SDL_FreeSurface(_surface);
            _surface = nullptr;
            _readable = true;
        }
    }
    if (!_texture)
        _texture = SDL_CreateTextureFromSurface(renderer, _surface);
    SetModes();
}

Texture::Texture(SDL_Renderer* renderer, int width, int height, const std::function<void(SDL_Surface&)>& paint,
                 std::uint32_t format)
        : _renderer(renderer), _surface(nullptr), _placeholder(false), _format(format) {
    if (width <= 0 || height <= 0)
        return;
    _width = width;
    _height = height;
    if (ReadsTextures(renderer)) {
        _texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height);
        _readable = _texture != nullptr;
        if (SDL_Surface* view = LockSource()) {
            paint(*view);
            UnlockSource(view);
        } else if (_texture) {
            SDL_DestroyTexture(_texture);
            _texture = nullptr;
            _readable = false;
        }
    }
    if (!_texture) {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
        if (!_surface)
            return;
        paint(*_surface);
        _texture = SDL_CreateTextureFromSurface(renderer, _surface);
    }
    SetModes();
}

void Texture::SetModes() {
    if (!_texture)
        return;
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
    // Nearest keeps the checker crisp; images are rasterised near their drawn size.
    SDL_SetTextureScaleMode(_texture, _placeholder ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

std::size_t Texture::Bytes() const {
    std::size_t bytes = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4;
    for (const PreparedCopy& p : _prepared) {
        if (p.texture)
            bytes += static_cast<std::size_t>(p.w) * static_cast<std::size_t>(p.h) * 4;
    }
    return _surface ? bytes * 2 : bytes;
}

SDL_Surface* Texture::LockSource() {
    if (_surface)
        return _surface;
    if (!_readable || !_texture)
        return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(_texture, nullptr, &pixels, &pitch) != 0)
        return nullptr;
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(pixels, _width, _height, 32, pitch, _format);
    if (!view)
        SDL_UnlockTexture(_texture);
    return view;
}

void Texture::UnlockSource(SDL_Surface* source) {
    if (!source || source == _surface)
        return;
    SDL_FreeSurface(source);  // a view: the pixels stay the texture's
    SDL_UnlockTexture(_texture);
}

Texture::~Texture() {
    for (const PreparedCopy& p : _prepared) {
        if (p.texture)
            SDL_DestroyTexture(p.texture);
    }
    if (_gray)
        SDL_DestroyTexture(_gray);
    if (_texture)
        SDL_DestroyTexture(_texture);
    if (_surface)
        SDL_FreeSurface(_surface);
}

// The comparison is exact, so a change of one pixel in size or one step in tint counts as a
// different copy.
bool Texture::PreparedCopy::Matches(const SDL_Rect& src, int ww, int hh, std::uint32_t c) const {
    return sx == src.x && sy == src.y && sw == src.w && sh == src.h && w == ww && h == hh && rgba == c;
}

SDL_Texture* Texture::Prepared(const SDL_Rect& src, int w, int h, std::uint32_t rgba, std::uint64_t frame) {
    // Bounded: a copy of a whole 1080x1920 screen is 8 MB; such images stay on the slow path.
    constexpr int MaxPixels = 1024 * 1024;
    constexpr std::size_t MaxCopies = 8;
    if ((!_surface && !_readable) || _placeholder || w <= 0 || h <= 0 || w * h > MaxPixels)
        return nullptr;
    for (PreparedCopy& p : _prepared) {
        if (!p.Matches(src, w, h, rgba))
            continue;
        if (!p.texture && p.lastUsed + 1 == frame)
            p.texture = Bake(src, w, h, rgba);
        p.lastUsed = frame;
        return p.texture;
    }
    if (_prepared.size() >= MaxCopies) {
        auto oldest =
                std::min_element(_prepared.begin(), _prepared.end(),
                                 [](const PreparedCopy& a, const PreparedCopy& b) { return a.lastUsed < b.lastUsed; });
        if (oldest->lastUsed == frame)
            return nullptr;  // all eight in use this frame: the ninth draws the slow way
        if (oldest->texture)
            SDL_DestroyTexture(oldest->texture);
        _prepared.erase(oldest);
    }
    _prepared.push_back({src.x, src.y, src.w, src.h, w, h, rgba, nullptr, frame});
    return nullptr;
}

SDL_Texture* Texture::Bake(const SDL_Rect& src, int w, int h, std::uint32_t rgba) {
    // SDL's linear stretch takes one format on both sides; an opaque-format picture is drawn
    // the plain way instead.
    if (_format != TexturePixelFormat && (src.w != w || src.h != h))
        return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, TexturePixelFormat);
    if (!out)
        return nullptr;
    SDL_Surface* source = LockSource();
    if (!source) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    SDL_Rect from = src;
    // The copy takes the pixels as they are (a surface with alpha would blend by default).
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetSurfaceBlendMode(source, &mode);
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    bool ok = (from.w == w && from.h == h) ? SDL_BlitSurface(source, &from, out, nullptr) == 0
                                           : SDL_SoftStretchLinear(source, &from, out, nullptr) == 0;
    SDL_SetSurfaceBlendMode(source, mode);
    UnlockSource(source);
    if (ok)
        Modulate(*out, rgba);
    SDL_Texture* texture = ok ? SDL_CreateTextureFromSurface(_renderer, out) : nullptr;
    SDL_FreeSurface(out);
    if (texture)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void Texture::Modulate(SDL_Surface& pixels, std::uint32_t rgba) {
    if (rgba == 0xFFFFFFFFu)
        return;
    const std::uint32_t mr = rgba >> 24, mg = (rgba >> 16) & 0xFF, mb = (rgba >> 8) & 0xFF, ma = rgba & 0xFF;
    for (int y = 0; y < pixels.h; ++y) {
        auto* p = static_cast<Uint8*>(pixels.pixels) + y * pixels.pitch;
        for (int x = 0; x < pixels.w; ++x, p += 4) {
            // Bytes B, G, R, A (TexturePixelFormat); x * m / 255, rounded, in integers.
            auto mul = [](std::uint32_t v, std::uint32_t m) {
                std::uint32_t t = v * m + 128;
                return static_cast<Uint8>((t + (t >> 8)) >> 8);
            };
            p[0] = mul(p[0], mb);
            p[1] = mul(p[1], mg);
            p[2] = mul(p[2], mr);
            p[3] = mul(p[3], ma);
        }
    }
}

// Returns whether entries remain, which decides if EndFrame keeps this texture on its list.
bool Texture::DropStalePrepared(std::uint64_t frame) {
    // Kept for two seconds at 60 frames a second after their last draw: long enough for a
    // screen that comes back, short enough that old sizes and colours do not pile up.
    constexpr std::uint64_t KeepFrames = 120;
    std::erase_if(_prepared, [frame](const PreparedCopy& p) {
        // An entry not yet baked needs to live only until the next frame could repeat it: last
        // used in frame 100, it goes at 103, while a baked one goes at 221.
        bool stale = p.lastUsed + (p.texture ? KeepFrames : 2) < frame;
        if (stale && p.texture)
            SDL_DestroyTexture(p.texture);
        return stale;
    });
    return !_prepared.empty();
}

// Leaves out entries that are recorded but not yet baked.
std::size_t Texture::PreparedCopies() const {
    return static_cast<std::size_t>(std::count_if(_prepared.begin(), _prepared.end(),
                                                  [](const PreparedCopy& p) { return p.texture != nullptr; }));
}

SDL_Texture* Texture::Gray() {
    if (_gray)
        return _gray;
    SDL_Surface* source = LockSource();
    if (!source)
        return _texture;
    // BGRA32 is TexturePixelFormat spelled in byte order: bytes B, G, R, A on every machine.
    static_assert(SDL_PIXELFORMAT_BGRA32 == TexturePixelFormat);
    SDL_Surface* g = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_BGRA32, 0);
    UnlockSource(source);
    if (!g)
        return _texture;
    for (int y = 0; y < g->h; ++y) {
        auto* p = static_cast<Uint8*>(g->pixels) + y * g->pitch;
        for (int x = 0; x < g->w; ++x, p += 4) {
            // Rec. 601 luma, in integers.
            auto l = static_cast<Uint8>((p[2] * 77 + p[1] * 150 + p[0] * 29) >> 8);
            p[0] = p[1] = p[2] = l;
        }
    }
    _gray = SDL_CreateTextureFromSurface(_renderer, g);
    SDL_FreeSurface(g);
    if (!_gray)
        return _texture;
    SDL_SetTextureBlendMode(_gray, SDL_BLENDMODE_BLEND);
    return _gray;
}

// --- ResourceCache -------------------------------------------------------------------------

ResourceCache::ResourceCache(std::filesystem::path root) : _root(std::move(root)) {
    // A failure here is not fatal: GetFont returns null from then on, and the destructor skips
    // TTF_Quit.
    if (TTF_Init() == 0) {
        _ttfReady = true;
    } else if (Log::FirstTime("ttf-init")) {
        LOG_ERROR("Fonts unavailable: TTF_Init failed: {}", TTF_GetError());
    }
}

ResourceCache::~ResourceCache() {
    DropFillTiles(true);
    _clips.clear();
    _glyphs.reset();
    _withPrepared.clear();
    _textures.clear();
    _generated.clear();
    _placeholder.reset();
    _fonts.clear();
    _faces.clear();
    if (_ttfReady)
        TTF_Quit();
}

// Tries the environment variable, then "assets" beside the executable, then the share folder one
// level up, and last "assets" relative to the working directory. The environment value is used
// without checking that it exists.
std::filesystem::path ResourceCache::DefaultAssetsRoot() {
    if (const char* env = std::getenv("LANTROVE_ASSETS"); env && *env)
        return env;
    std::filesystem::path base;
    if (char* b = SDL_GetBasePath()) {
        base = b;
        SDL_free(b);
    }
    // The error_code overloads make an unreadable path count as absent instead of throwing.
    std::error_code ec;
    if (!base.empty()) {
        if (std::filesystem::is_directory(base / "assets", ec))
            return base / "assets";
        auto share = base / ".." / "share" / "lantrove";
        if (std::filesystem::is_directory(share, ec))
            return share.lexically_normal();
    }
    return "assets";
}

// With std::filesystem's operator/, an absolute path replaces _root altogether.
std::filesystem::path ResourceCache::Resolve(const std::string& path) const { return _root / path; }

namespace {

// The whole stream in one read, sized from its length (the largest word list is 4 MB: read a
// byte at a time into a growing buffer, it took a frame's worth of time). A stream whose length
// cannot be told is read in pieces.
template <class Buffer>
bool ReadWhole(std::ifstream& in, Buffer& out) {
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size >= 0 && in) {
        out.resize(static_cast<std::size_t>(size));
        in.read(reinterpret_cast<char*>(out.data()), size);
        out.resize(static_cast<std::size_t>(in.gcount()));
        return !in.bad();
    }
    in.clear();
    in.seekg(0, std::ios::beg);
    out.clear();
    char piece[65536];
    while (in.read(piece, sizeof piece) || in.gcount() > 0) {
        out.insert(out.end(), piece, piece + in.gcount());
    }
    return !in.bad();
}

}  // namespace

// A text is read straight into its string (not read as bytes and copied: the largest word
// list is 4 MB).
template <class Buffer>
std::optional<Buffer> ResourceCache::LoadWhole(const std::string& path) {
    std::ifstream in(Resolve(path), std::ios::binary);
    if (!in) {
        if (Log::FirstTime("asset:" + path))
            LOG_ERROR("Missing asset '{}' (under {})", path, _root.string());
        return std::nullopt;
    }
    Buffer buffer;
    if (!ReadWhole(in, buffer)) {
        if (Log::FirstTime("asset:" + path))
            LOG_ERROR("Cannot read asset '{}'", path);
        return std::nullopt;
    }
    return buffer;
}

std::optional<std::vector<std::uint8_t>> ResourceCache::LoadBytes(const std::string& path) {
    return LoadWhole<std::vector<std::uint8_t>>(path);
}

std::optional<std::string> ResourceCache::LoadText(const std::string& path) { return LoadWhole<std::string>(path); }

void ResourceCache::AttachRenderer(SDL_Renderer* renderer) {
    if (renderer == _renderer)
        return;
    _glyphs.reset();
    _withPrepared.clear();
    _textures.clear();
    _generated.clear();
    _generatedBytes = 0;
    DropFillTiles(true);
    _placeholder.reset();
    _renderer = renderer;
    _software = ReadsTextures(renderer);
    if (_renderer)
        _glyphs = std::make_unique<GlyphCache>(_renderer);
}

// Duplicates are refused, so a texture is visited once per frame. The pointer is not owned and has
// to leave this list before its texture is destroyed.
void ResourceCache::NotePrepared(Texture* texture) {
    if (std::find(_withPrepared.begin(), _withPrepared.end(), texture) == _withPrepared.end())
        _withPrepared.push_back(texture);
}

void ResourceCache::EndFrame() {
    if (!_inbox->generated.empty() || !_inbox->textures.empty()) {
        for (std::uint64_t key : _inbox->generated)
            ReleaseGenerated(key);
        for (const auto& [path, bucket] : _inbox->textures)
            ReleaseTexture(path, bucket);
        _inbox->generated.clear();
        _inbox->textures.clear();
    }
    if (_releases)
        DropReleased();
    ++_frame;
    std::erase_if(_withPrepared, [this](Texture* t) { return !t->DropStalePrepared(_frame); });
    if (!_fillTiles.empty())
        DropFillTiles(false);
    if (_frame % 60 == 0)
        CloseUnusedFonts();
}

SDL_Texture* ResourceCache::FillTile(std::uint32_t rgb) {
    if (!_renderer)
        return nullptr;
    rgb &= 0xFFFFFF00u;
    for (FillTileEntry& t : _fillTiles) {
        if (t.rgb == rgb) {
            t.drawnFrame = _frame;
            return t.texture;
        }
    }
    if (_fillTiles.size() >= FillTileCount) {
        auto oldest = std::min_element(_fillTiles.begin(), _fillTiles.end(),
                                       [](const auto& a, const auto& b) { return a.drawnFrame < b.drawnFrame; });
        SDL_DestroyTexture(oldest->texture);
        _fillTiles.erase(oldest);
    }
    SDL_Texture* texture =
            SDL_CreateTexture(_renderer, TargetPixelFormat, SDL_TEXTUREACCESS_STATIC, FillTileWidth, FillTileHeight);
    if (!texture)
        return nullptr;
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, FillTileWidth, FillTileHeight, 32, TargetPixelFormat);
    if (!pixels) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_FillRect(pixels, nullptr,
                 SDL_MapRGB(pixels->format, static_cast<Uint8>(rgb >> 24), static_cast<Uint8>(rgb >> 16),
                            static_cast<Uint8>(rgb >> 8)));
    SDL_UpdateTexture(texture, nullptr, pixels->pixels, pixels->pitch);
    SDL_FreeSurface(pixels);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    _fillTiles.push_back({rgb, texture, _frame});
    return texture;
}

void ResourceCache::DropFillTiles(bool all) {
    std::erase_if(_fillTiles, [this, all](const FillTileEntry& t) {
        const bool stale = all || t.drawnFrame + FillTileKeepFrames < _frame;
        if (stale)
            SDL_DestroyTexture(t.texture);
        return stale;
    });
}

void ResourceCache::DropSwitchedOff() {
    for (std::uint64_t key : _inbox->generated) {
        auto it = _generated.find(key);
        if (it == _generated.end())
            continue;
        if (it->second.drawnFrame == _frame) {
            it->second.released = true;  // drawn by another graphic this frame: EndFrame decides
            _releases = true;
            continue;
        }
        EraseGenerated(it);
    }
    _inbox->generated.clear();
}

void ResourceCache::DropReleased() {
    _releases = false;
    for (auto it = _generated.begin(); it != _generated.end();) {
        if (it->second.released && it->second.drawnFrame != _frame) {
            it = EraseGenerated(it);
        } else {
            ++it;
        }
    }
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second.released && it->second.drawnFrame != _frame) {
            std::erase(_withPrepared, it->second.texture.get());
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

// Rounds up so that nearby sizes share one rasterised image: 17 gives 32, 256 stays 256, 257 gives
// 320, and 3000 is capped at 2048.
int ResourceCache::SizeBucket(int pixelSize) {
    if (pixelSize < 16)
        return 16;
    if (pixelSize <= 256)
        return (pixelSize + 15) / 16 * 16;
    int b = (pixelSize + 63) / 64 * 64;
    return b > 2048 ? 2048 : b;
}

Texture* ResourceCache::Placeholder() {
    if (!_renderer)
        return nullptr;
    if (!_placeholder)
        _placeholder = std::make_unique<Texture>(_renderer, MakeChecker(), true);
    return _placeholder.get();
}

// The caller owns the returned surface; null means failure. isVector follows from the file
// extension alone and is set even when loading fails.
SDL_Surface* ResourceCache::LoadSurface(const std::string& path, int bucket, bool& isVector) {
    isVector = EndsWith(path, ".svg");
    auto bytes = LoadBytes(path);
    if (!bytes)
        return nullptr;
    // SDL reads straight from this buffer without copying it, so bytes has to outlive rw.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    if (!rw)
        return nullptr;
    SDL_Surface* s = nullptr;
    if (isVector) {
        // Rasterise with the longer side at the bucket size, keeping the drawing's proportions.
        SDL_Surface* natural = IMG_LoadSVG_RW(rw);
        // The natural size is loaded only for its proportions: a 200 x 100 drawing in bucket 64
        // becomes 64 x 32. The minimum of 1 keeps very thin drawings from vanishing.
        if (natural && natural->w > 0 && natural->h > 0) {
            int w = bucket, h = bucket;
            if (natural->w >= natural->h)
                h = std::max(1, bucket * natural->h / natural->w);
            else
                w = std::max(1, bucket * natural->w / natural->h);
            // The first load has consumed the stream, so it is rewound before the second.
            SDL_RWseek(rw, 0, RW_SEEK_SET);
            s = IMG_LoadSizedSVG_RW(rw, w, h);
        }
        if (natural)
            SDL_FreeSurface(natural);
    } else {
        // The 0 leaves the stream open, since SDL_RWclose below closes it for both branches.
        s = IMG_Load_RW(rw, 0);
    }
    SDL_RWclose(rw);
    if (!s) {
        if (Log::FirstTime("image:" + path))
            LOG_ERROR("Broken image '{}': {}", path, IMG_GetError());
        return nullptr;
    }
    // Bake and Gray work on bytes in this fixed order, so every loaded image is converted; a null
    // result counts as a failed load.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, TexturePixelFormat, 0);
    SDL_FreeSurface(s);
    return rgba;
}

namespace {

// `name` '#' `size` written into `key`: a buffer that keeps its room, so building the key of
// something already known allocates nothing (textures and fonts are looked up every frame).
void SizedKey(std::string& key, const std::string& name, int size) {
    key.assign(name);
    key += '#';
    char digits[16];
    const int n = std::snprintf(digits, sizeof digits, "%d", size);
    key.append(digits, static_cast<std::size_t>(std::max(n, 0)));
}

}  // namespace

bool ResourceCache::KnownRaster(const std::string& path) const {
    auto vec = _vector.find(path);
    return vec != _vector.end() && !vec->second;
}

void ResourceCache::TextureKey(const std::string& path, int pixelSize, std::string& key) const {
    SizedKey(key, path, KnownRaster(path) ? 0 : SizeBucket(pixelSize));
}

Texture* ResourceCache::GetTexture(const std::string& path, int pixelSize) {
    if (!_renderer)
        return nullptr;
    // Looked up every frame for every sprite drawn.
    thread_local std::string key;
    TextureKey(path, pixelSize, key);
    auto it = _textures.find(key);
    if (it != _textures.end()) {
        it->second.drawnFrame = _frame;
        it->second.released = false;
        return it->second.texture.get();
    }
    bool isVector = false;
    SDL_Surface* s = LoadSurface(path, SizeBucket(pixelSize), isVector);
    _vector[path] = isVector;
    if (!isVector)
        SizedKey(key, path, 0);
    Loaded& slot = _textures[key];
    slot.drawnFrame = _frame;
    slot.released = false;
    // A failure is remembered under the key as the placeholder, so a broken file is read once.
    slot.texture = std::make_unique<Texture>(_renderer, s ? s : MakeChecker(), s == nullptr);
    return slot.texture.get();
}

bool ResourceCache::SameTexture(const std::string& path, int pixelSize, int otherPixelSize) const {
    // As TextureKey keys them.
    return KnownRaster(path) || SizeBucket(pixelSize) == SizeBucket(otherPixelSize);
}

void ResourceCache::ReleaseTexture(const std::string& path, int pixelSize) {
    thread_local std::string key;
    TextureKey(path, pixelSize, key);
    auto it = _textures.find(key);
    if (it == _textures.end() || it->second.texture->IsPlaceholder())
        return;
    it->second.released = true;
    _releases = true;
}

Font* ResourceCache::GetFont(const std::string& family, bool bold, int pixelSize) {
    if (!_ttfReady)
        return nullptr;
    pixelSize = std::clamp(pixelSize, 2, 512);
    // Every text asks for its font every frame: the names and keys are built in buffers that
    // keep their room, so finding a font already open allocates nothing.
    thread_local std::string fam, fileKey, faceKey, key;
    if (!family.empty()) {
        fam.assign(family);
    } else {
        const std::string& preset = bold ? _defaultBold : _defaultRegular;
        fam.assign(preset.empty() ? std::string_view("DejaVu Sans") : std::string_view(preset));
    }
    fileKey.assign(fam);
    fileKey += bold ? "#bold" : "#regular";
    auto f = _fontFiles.find(fileKey);
    if (f == _fontFiles.end()) {
        std::string file;
        if (EndsWith(fam, ".ttf") || EndsWith(fam, ".otf")) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(Resolve(fam), ec))
                file = Resolve(fam).string();
        } else {
            file = FindFontFile(fam, bold);
        }
        if (file.empty() && Log::FirstTime("font:" + fileKey)) {
            LOG_ERROR("No font found for '{}'{}", fam, bold ? " (bold)" : "");
        }
        f = _fontFiles.emplace(fileKey, file).first;
    }
    if (f->second.empty())
        return nullptr;
    // A face without a bold file of its own is thickened for bold.
    const bool embolden = bold && !EndsWith(f->second, "bold.ttf") && f->second.find("Bold") == std::string::npos;
    faceKey.assign(f->second);
    if (embolden)
        faceKey += "#embolden";
    SizedKey(key, faceKey, pixelSize);
    auto it = _fonts.find(key);
    if (it != _fonts.end()) {
        it->second.usedFrame = _frame;
        return it->second.font.get();
    }
    auto face = _faces.find(faceKey);
    if (face == _faces.end()) {
        std::unique_ptr<FontFace> opened = FontFace::Open(f->second, embolden, pixelSize);
        if (!opened && Log::FirstTime("font-open:" + f->second)) {
            LOG_ERROR("Cannot open font '{}': {}", f->second, TTF_GetError());
        }
        face = _faces.emplace(faceKey, OpenFace{std::move(opened), 0}).first;
    }
    std::unique_ptr<Font> font;
    if (face->second.face) {
        font = std::make_unique<Font>(*face->second.face, pixelSize);
        ++face->second.sizes;
    }
    Font* out = font.get();
    _fonts[key] = OpenFont{std::move(font), faceKey, _frame};
    return out;
}

void ResourceCache::CloseUnusedFonts() {
    for (auto it = _fonts.begin(); it != _fonts.end();) {
        if (it->second.font && it->second.usedFrame + FontKeepFrames < _frame) {
            // Glyphs and runs are keyed by the font: they go first.
            if (_glyphs)
                _glyphs->Forget(it->second.font.get());
            auto face = _faces.find(it->second.faceKey);
            it = _fonts.erase(it);
            if (face != _faces.end() && --face->second.sizes == 0)
                _faces.erase(face);
        } else {
            ++it;
        }
    }
}

// Read whenever GetFont gets an empty family, so a change applies from the next such call; fonts
// already handed out stay valid.
void ResourceCache::SetDefaultFont(std::string regularPath, std::string boldPath) {
    _defaultRegular = std::move(regularPath);
    _defaultBold = std::move(boldPath);
}

Texture* ResourceCache::FindGenerated(std::uint64_t key) {
    auto it = _generated.find(key);
    if (it == _generated.end())
        return nullptr;
    it->second.lastUse = ++_generatedClock;
    it->second.drawnFrame = _frame;
    it->second.released = false;
    return it->second.texture.get();
}

void ResourceCache::ReleaseGenerated(std::uint64_t key) {
    auto it = _generated.find(key);
    if (it == _generated.end())
        return;
    it->second.released = true;
    _releases = true;
}

void ResourceCache::TrimGenerated(std::size_t incoming) {
    if (_generated.size() < GeneratedCapacity && _generatedBytes + incoming <= GeneratedBudget)
        return;
    // Least recently used first: shapes of sizes no longer drawn (a resized window, the steps of
    // a scale animation, screens closed a while ago). What the current frame drew stays, so a
    // screen bigger than the budget still draws whole.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> byUse;  // last use, key
    byUse.reserve(_generated.size());
    for (const auto& [k, g] : _generated) {
        if (g.drawnFrame != _frame)
            byUse.emplace_back(g.lastUse, k);
    }
    std::sort(byUse.begin(), byUse.end());
    // At the entry cap the older half goes at once, so adding shapes is not a sort each time.
    const bool full = _generated.size() >= GeneratedCapacity;
    for (const auto& [use, k] : byUse) {
        if ((!full || _generated.size() <= GeneratedCapacity / 2) && _generatedBytes + incoming <= GeneratedBudget)
            break;
        EraseGenerated(_generated.find(k));
    }
}

decltype(ResourceCache::_generated)::iterator ResourceCache::EraseGenerated(decltype(_generated)::iterator it) {
    std::erase(_withPrepared, it->second.texture.get());
    _generatedBytes -= it->second.bytes;
    return _generated.erase(it);
}

Texture* ResourceCache::AddGenerated(std::uint64_t key, int width, int height,
                                     const std::function<void(SDL_Surface&)>& paint, std::uint32_t format) {
    if (!_renderer || width <= 0 || height <= 0)
        return nullptr;
    // The pictures of graphics switched off or destroyed go first: a screen switch turns the
    // old screen off and draws the new one in the same frame, and the old one's full-screen
    // background need not be held while the new one's is made.
    if (!_inbox->generated.empty())
        DropSwitchedOff();
    if (_generated.find(key) == _generated.end())
        TrimGenerated(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    return KeepGenerated(key, std::make_unique<Texture>(_renderer, width, height, paint, format));
}

Texture* ResourceCache::KeepGenerated(std::uint64_t key, std::unique_ptr<Texture> texture) {
    Generated& slot = _generated[key];
    if (slot.texture) {
        std::erase(_withPrepared, slot.texture.get());
        _generatedBytes -= slot.bytes;
    }
    slot.texture = std::move(texture);
    slot.bytes = slot.texture->Bytes();
    _generatedBytes += slot.bytes;
    slot.lastUse = ++_generatedClock;
    slot.drawnFrame = _frame;
    slot.released = false;
    return slot.texture.get();
}

std::shared_ptr<AudioClip> ResourceCache::GetAudioClip(const std::string& path, bool streamed) {
    auto it = _clips.find(path);
    if (it != _clips.end()) {
        if (streamed)
            it->second->SetStreamed();
        return it->second;
    }
    auto bytes = LoadBytes(path);
    auto clip = std::make_shared<AudioClip>(path, bytes ? std::move(*bytes) : std::vector<std::uint8_t>{}, streamed);
    _clips[path] = clip;
    // Decoded by the preparing pass of a later frame, a few at a time: clips are loaded up front
    // in bulk (a scene's buttons and dialogs as it wakes), and a clip played before its turn is
    // decoded as it starts.
    _clipsWaiting = _clipsWaiting || clip->NeedsPreparing();
    return clip;
}

bool ResourceCache::AudioClipsWaiting() const { return _clipsWaiting && AudioDevice::MixerOpen(); }

// Returns whether clips are still waiting, so the caller can go on in a later call. Time is
// checked between clips, so a single long Prepare can exceed the budget.
bool ResourceCache::PrepareAudioClips(double budgetSeconds) {
    if (!_clipsWaiting || !AudioDevice::MixerOpen())
        return _clipsWaiting;
    const Uint64 start = SDL_GetPerformanceCounter();
    const auto budget = static_cast<Uint64>(budgetSeconds * static_cast<double>(SDL_GetPerformanceFrequency()));
    // Cleared in advance and set again only if time runs out with a clip still to do.
    _clipsWaiting = false;
    for (auto& [path, clip] : _clips) {
        if (!clip->NeedsPreparing())
            continue;
        if (SDL_GetPerformanceCounter() - start > budget) {
            _clipsWaiting = true;
            break;
        }
        clip->Prepare();
    }
    return _clipsWaiting;
}

}  // namespace Platform::Engine
