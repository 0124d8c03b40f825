/*
 * Turns a UTF-8 string into positioned character boxes and draws them from cached glyphs. Setters
 * only mark the layout stale; the next query or Render runs Layout, which decodes the string,
 * breaks it into lines, picks a size and fills _characters and _transforms with one entry per
 * laid-out character. Layout works in local units with y up, while fonts are opened in whole
 * screen pixels, so a factor k = size / pixels links the two. Render first settles the pixel
 * scale, since that can force a new layout, then draws whole lines where it can, single glyphs
 * otherwise, and transformed glyphs as triangles.
 */
#include "platform/engine/Text.hpp"

#include "platform/engine/Font.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/GlyphCache.hpp"
#include "platform/engine/RenderContext.hpp"
#include "platform/engine/ResourceCache.hpp"

#include <cmath>
#include <numbers>

namespace Platform::Engine {

namespace {

// A byte that cannot start a sequence, or whose sequence is cut short or broken, becomes U+FFFD
// and only that byte is skipped, so decoding picks up again at the next one. The bytes C3 A9 give
// extra = 1 and cp = (0x03 << 6) | 0x29 = 0xE9.
std::vector<char32_t> DecodeUtf8(const std::string& s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // The added 1 keeps this test from firing on single-byte characters; longer sequences must
        // have their last byte inside the string, which makes the unchecked read in the loop below
        // valid.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Font metrics in font pixels; without a font, plain proportions so the layout still works.
struct Metrics {
    const Font* font = nullptr;
    // Descent is negative, below the baseline, so a line's full height is ascent - descent: 0.8 +
    // 0.2 = 1 times the size for these defaults.
    float ascent = 0.8f, descent = -0.2f, lineSkip = 1.2f;
    float fallbackSize = 1;
    explicit Metrics(const Font* f, float px) : font(f), fallbackSize(px) {
        if (font) {
            ascent = static_cast<float>(font->Ascent());
            descent = static_cast<float>(font->Descent());
            lineSkip = static_cast<float>(font->LineSkip());
        } else {
            ascent *= px;
            descent *= px;
            lineSkip *= px;
        }
    }
    // advance, left and right edge of the character's box (relative to the pen)
    void Glyph(char32_t cp, float& advance, float& left, float& right) const {
        if (!font) {
            advance = 0.6f * fallbackSize;
            left = 0.05f * fallbackSize;
            right = 0.55f * fallbackSize;
            return;
        }
        // A character the font has no metrics for takes no width but still gets its own entry in
        // the layout, so indices stay in step with the text.
        const std::optional<GlyphMetrics> g = font->Metrics(cp);
        if (!g) {
            advance = left = right = 0;
            return;
        }
        advance = static_cast<float>(g->advance);
        // The box spans both the advance and the ink, so a glyph that reaches left of the pen or
        // past its advance is still covered.
        left = static_cast<float>(std::min(0, g->minX));
        right = static_cast<float>(std::max(g->advance, g->maxX));
    }
};

// One test decides three things: where a line may wrap, what is trimmed from a line's width, and
// which characters are not drawn.
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0xA0 || c == 0x3000; }

// The space a line wraps at belongs to neither neighbouring line, so like a line break it never
// becomes a character. Other trailing spaces stay inside the span, though width leaves them out.
struct LineSpan {
    std::size_t begin, end;  // [begin, end) into the code points, without the break
    float width;
};

// Breaks the code points into lines (at '\n', and at spaces when wrapping in maxWidth);
// `scale` turns font pixels into local units.
std::vector<LineSpan> BreakLines(const std::vector<char32_t>& cps, const Metrics& m, float scale, bool wrap,
                                 float maxWidth) {
    std::vector<LineSpan> lines;
    std::size_t begin = 0;
    float width = 0;
    std::size_t lastSpace = std::string::npos;
    float widthAtSpace = 0;
    // Runs one step past the last code point so that the final line is closed by the same branch
    // as a line break; empty input therefore yields one empty line.
    for (std::size_t i = 0; i <= cps.size(); ++i) {
        if (i == cps.size() || cps[i] == '\n') {
            lines.push_back({begin, i, width});
            begin = i + 1;
            width = 0;
            lastSpace = std::string::npos;
            continue;
        }
        float adv, l, r;
        m.Glyph(cps[i], adv, l, r);
        adv *= scale;
        if (IsSpace(cps[i])) {
            lastSpace = i;
            widthAtSpace = width;
        }
        // Only a non-space can trigger a wrap, so spaces may hang past the edge. A word with no
        // space before it on its line overflows instead of being split. With advances of 1 and
        // maxWidth 4, "ab cd" reaches 'd' at width 4, closes [0, 2) with width 2 and restarts at
        // 'c'.
        if (wrap && width + adv > maxWidth + 0.01f && i > begin && !IsSpace(cps[i]) && lastSpace != std::string::npos &&
            lastSpace >= begin) {
            lines.push_back({begin, lastSpace, widthAtSpace});
            // Restart after the space and measure the carried-over part of the word again.
            begin = lastSpace + 1;
            // Counts only the characters before i; the current one is added by the common
            // statement at the end of the loop.
            width = 0;
            for (std::size_t k = begin; k < i; ++k) {
                float a2, l2, r2;
                m.Glyph(cps[k], a2, l2, r2);
                width += a2 * scale;
            }
            lastSpace = std::string::npos;
        }
        width += adv;
    }
    // Trailing spaces do not count towards a line's width for alignment.
    for (auto& line : lines) {
        std::size_t e = line.end;
        while (e > line.begin && IsSpace(cps[e - 1])) {
            float adv, l, r;
            m.Glyph(cps[e - 1], adv, l, r);
            line.width -= adv * scale;
            --e;
        }
    }
    return lines;
}

}  // namespace

// Nothing is measured here, so several setters in a row cost one layout. The changed flag outlives
// a lazy layout; of the methods here only ForceMeshUpdate clears it.
void Text::Invalidate() {
    _layoutValid = false;
    _changed = true;
    Dirty();
}

void Text::SetText(std::string text) {
    if (text == _text)
        return;
    _text = std::move(text);
    Invalidate();
}
void Text::SetFontSize(float size) {
    if (size == _fontSize)
        return;
    _fontSize = size > 0 ? size : 1;
    Invalidate();
}
void Text::SetBold(bool bold) {
    if (bold == _bold)
        return;
    _bold = bold;
    Invalidate();
}
void Text::SetFont(std::string family) {
    if (family == _font)
        return;
    _font = std::move(family);
    Invalidate();
}
void Text::SetHorizontalAlignment(HorizontalAlignment a) {
    _hAlign = a;
    Invalidate();
}
void Text::SetVerticalAlignment(VerticalAlignment a) {
    _vAlign = a;
    Invalidate();
}
void Text::SetWordWrap(bool wrap) {
    _wrap = wrap;
    Invalidate();
}
void Text::SetBestFit(bool bestFit, float minSize) {
    _bestFit = bestFit;
    _minSize = minSize > 0 ? minSize : 1;
    Invalidate();
}
void Text::SetLineSpacing(float factor) {
    _lineSpacing = factor;
    Invalidate();
}
// Text can be measured without a cache, using the fallback proportions; setting one makes the next
// layout use real font metrics.
void Text::SetResourceCache(ResourceCache* cache) {
    if (cache == _cache)
        return;
    _cache = cache;
    Invalidate();
}

// Counts laid-out characters, not bytes: line breaks and the spaces that lines wrapped at are left
// out.
int Text::CharacterCount() {
    EnsureLayout();
    return static_cast<int>(_characters.size());
}

// An index out of range throws, a negative one included, because the cast turns it into a huge
// value. The reference holds only until the next layout, which refills the list.
const Text::Character& Text::GetCharacter(int index) {
    EnsureLayout();
    return _characters.at(static_cast<std::size_t>(index));
}

float Text::EffectiveFontSize() {
    EnsureLayout();
    return _effectiveSize;
}

Vector2 Text::TextSize() {
    EnsureLayout();
    return _textSize;
}

// Does not bring the layout up to date, so after a text change it still answers for the previous
// one.
Text::CharacterTransform Text::GetCharacterTransform(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _transforms.size())
        return {};
    return _transforms[static_cast<std::size_t>(index)];
}

void Text::SetCharacterTransform(int index, CharacterTransform t) {
    // A pending layout must run first: it resets every transform and would wipe the value stored
    // below. For the same reason the change ends in Dirty and not Invalidate.
    EnsureLayout();
    if (index < 0 || static_cast<std::size_t>(index) >= _transforms.size())
        return;
    _transforms[static_cast<std::size_t>(index)] = t;
    Dirty();
}

void Text::ResetCharacterTransforms() {
    for (auto& t : _transforms)
        t = {};
    Dirty();
}

// Lays out even when the layout is still valid, which also resets the character transforms.
void Text::ForceMeshUpdate() {
    Layout();
    _changed = false;
}

void Text::EnsureLayout() {
    if (!_layoutValid)
        Layout();
}

void Text::Layout() {
    _layoutValid = true;
    _characters.clear();
    _textSize = {};
    std::vector<char32_t> cps = DecodeUtf8(_text);
    Rect rect = Object().Transform().LocalRect();
    // Font size in whole screen pixels, held to 2..512. Size 24 at a pixel scale of 1.5 opens a 36
    // pixel font, and k = 24 / 36 brings its metrics back to local units.
    auto pixelsFor = [&](float size) { return std::clamp(static_cast<int>(std::lround(size * _pixelScale)), 2, 512); };

    float size = _fontSize;
    Engine::Font* font = _cache ? _cache->GetFont(_font, _bold, pixelsFor(size)) : nullptr;
    if (_bestFit && _fontSize > _minSize && !cps.empty()) {
        // Metrics scale linearly with the size; search with the base font's metrics.
        Metrics base(font, static_cast<float>(pixelsFor(_fontSize)));
        // Measures a trial size by scaling the base font's metrics, so the search opens no font
        // for the sizes it tries. Wrapping is redone each time because the line count depends on
        // the size.
        auto fits = [&](float s) {
            float k = s / static_cast<float>(pixelsFor(_fontSize));
            auto lines = BreakLines(cps, base, k, _wrap, rect.width);
            float w = 0;
            for (auto& l : lines)
                w = std::max(w, l.width);
            float h = (static_cast<float>(lines.size()) - 1) * base.lineSkip * k * _lineSpacing +
                      (base.ascent - base.descent) * k;
            return w <= rect.width + 0.01f && h <= rect.height + 0.01f;
        };
        if (!fits(_fontSize)) {
            // Bisection in which hi is known not to fit and lo is the best size so far. Ten
            // halvings of 10..40 leave a gap of about 0.03. The minimum itself is not tested, so
            // text too big even for it is laid out at the minimum and overflows.
            float lo = _minSize, hi = _fontSize;
            for (int i = 0; i < 10; ++i) {
                float mid = (lo + hi) / 2;
                if (fits(mid))
                    lo = mid;
                else
                    hi = mid;
            }
            size = lo;
            font = _cache ? _cache->GetFont(_font, _bold, pixelsFor(size)) : nullptr;
        }
    }
    _effectiveSize = size;
    _layoutPixels = pixelsFor(size);
    Metrics m(font, static_cast<float>(_layoutPixels));
    float k = size / static_cast<float>(_layoutPixels);
    auto lines = BreakLines(cps, m, k, _wrap, rect.width);
    float lineHeight = m.lineSkip * k * _lineSpacing;
    float ascent = m.ascent * k, descent = m.descent * k;
    // Line spacing applies only between lines. Three lines with ascent 8, descent -2 and line
    // height 12 take 2 * 12 + 10 = 34.
    float blockHeight = (static_cast<float>(lines.size()) - 1) * lineHeight + (ascent - descent);
    float top = _vAlign == VerticalAlignment::Top      ? rect.y + rect.height
                : _vAlign == VerticalAlignment::Bottom ? rect.y + blockHeight
                                                       : rect.y + rect.height / 2 + blockHeight / 2;
    float widest = 0;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const LineSpan& line = lines[li];
        widest = std::max(widest, line.width);
        float baseline = top - ascent - static_cast<float>(li) * lineHeight;
        // Since line.width leaves out trailing spaces, right-aligned and centred lines are placed
        // by their visible text and such spaces run past it.
        float pen = _hAlign == HorizontalAlignment::Left    ? rect.x
                    : _hAlign == HorizontalAlignment::Right ? rect.x + rect.width - line.width
                                                            : rect.x + rect.width / 2 - line.width / 2;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            float adv, l, r;
            m.Glyph(cps[i], adv, l, r);
            Character c;
            c.codePoint = cps[i];
            c.baseline = baseline;
            c.line = static_cast<int>(li);
            c.visible = !IsSpace(cps[i]);
            float x0 = pen + l * k, x1 = pen + r * k;
            // Corner order is bottom left, top left, top right, bottom right. Render relies on it
            // when it reads the left edge from corner 0 and the top left from corner 1.
            c.vertices = {Vector2{x0, baseline + descent}, Vector2{x0, baseline + ascent},
                          Vector2{x1, baseline + ascent}, Vector2{x1, baseline + descent}};
            _characters.push_back(c);
            pen += adv * k;
        }
    }
    _textSize = {widest, lines.empty() ? 0 : blockHeight};
    // Keeps one transform per character, which Render depends on when it indexes both lists
    // together; the price is that any new layout drops earlier transforms.
    _transforms.assign(_characters.size(), CharacterTransform{});
}

void Text::Render(RenderContext& context) {
    if (_text.empty())
        return;
    Color color = GetColor();
    color.a *= context.Alpha();
    if (color.a <= 0)
        return;
    const Material* material = GetMaterial().get();
    color = RenderContext::ToGray(color, RenderContext::GrayAmount(material));
    if (!_cache)
        SetResourceCache(&context.Cache());
    Affine2 toScreen = context.LocalToScreen(Object().Transform());
    float scale = RenderContext::PixelScale(toScreen);
    // Differences up to 1% keep the current glyphs. Past that, a scale moving from 1 to 1.1 and
    // then 1.2 still draws stretched glyphs, while a jump to 1.3 exceeds the 1.25 ratio and is
    // laid out again at once.
    if (std::fabs(scale - _pixelScale) > 0.01f * _pixelScale) {
        // While the scale moves (a pop, a zoom), the glyphs of the last size are scaled until
        // the scale has stood still for a frame or left them far behind, so an animation opens
        // a handful of font sizes instead of one per frame.
        bool first = _requestScale == 0;
        bool settled = std::fabs(scale - _requestScale) <= 0.01f * _requestScale;
        float ratio = scale / _pixelScale;
        if (first || settled || ratio > 1.25f || ratio < 0.5f) {
            _pixelScale = scale;
            Invalidate();
        } else {
            Dirty();  // the next frame lays out the size it settles at
        }
    }
    // Stored on every drawn frame, so that the next one can tell whether the scale has stopped
    // moving.
    _requestScale = scale;
    EnsureLayout();
    if (_characters.empty())
        return;

    // Must ask for the pixel size that Layout used, or the glyphs would not match the boxes and k.
    Engine::Font* font = _cache->GetFont(_font, _bold, _layoutPixels);
    GlyphCache* glyphs = _cache->Glyphs();
    float k = _effectiveSize / static_cast<float>(_layoutPixels);
    float ascent = font ? static_cast<float>(font->Ascent()) * k : 0;

    // One batch per atlas page (usually one); placeholder boxes without a font.
    thread_local std::vector<std::vector<RenderVertex>> pageVertices;
    // Grown together with the vertex lists so that one page number indexes both. Clearing the
    // inner lists keeps their memory for the next text drawn on this thread.
    thread_local std::vector<std::vector<int>> pageIndices;
    for (auto& v : pageVertices)
        v.clear();
    for (auto& i : pageIndices)
        i.clear();
    // Upright text drawn at the size its glyphs were rasterised at takes the copy path.
    bool axisAligned =
            std::fabs(toScreen.b) < 1e-4f && std::fabs(toScreen.c) < 1e-4f && toScreen.a > 0 && toScreen.d < 0;
    // True when one font pixel covers one screen pixel to within 3%. Rounding to whole pixels can
    // miss this at small sizes: size 10 at scale 1.04 opens a 10 pixel font, which gives 1.04.
    bool exactSize = std::fabs(toScreen.a * k - 1) < 0.03f && std::fabs(-toScreen.d * k - 1) < 0.03f;
    std::vector<RenderVertex> boxes;
    std::vector<int> boxIndices;

    // Upright lines with no moved characters: one composed run per line.
    thread_local std::vector<char> done;
    done.assign(_characters.size(), 0);
    if (font && glyphs && axisAligned && exactSize) {
        auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(Clamp01(v) * 255.0f)); };
        // Alpha stays out of the packed colour and is applied when the run is copied, so a fade
        // keeps asking for the same run.
        std::uint32_t rgb = (byte(color.r) << 16) | (byte(color.g) << 8) | byte(color.b);
        thread_local std::u32string line;  // keeps its room from frame to frame
        for (std::size_t begin = 0; begin < _characters.size();) {
            std::size_t end = begin;
            bool plain = true;
            // Characters are stored line by line, so a line is one contiguous stretch. A single
            // moved character makes the whole line fall through to the glyph loop below, as does a
            // missing run.
            while (end < _characters.size() && _characters[end].line == _characters[begin].line) {
                const CharacterTransform& t = _transforms[end];
                plain = plain && t.offset.x == 0 && t.offset.y == 0 && t.rotation == 0 && t.scale == 1;
                ++end;
            }
            line.clear();
            for (std::size_t i = begin; i < end; ++i)
                line.push_back(_characters[i].codePoint);
            const TextRun* run = plain ? glyphs->Run(font, line, rgb) : nullptr;
            if (run) {
                const Character& first = _characters[begin];
                // The first box starts at the glyph's left offset, not at the pen; taking that
                // offset off gives the pen position, from which the run's own origin is then
                // subtracted in pixels.
                float penStart =
                        first.vertices[0].x - static_cast<float>(glyphs->Get(font, first.codePoint).offsetX) * k;
                Vector2 topLeft = toScreen.Apply({penStart, first.baseline + ascent});
                context.CopyRect(run->texture, 0, 0, run->width, run->height,
                                 std::round(topLeft.x) - static_cast<float>(run->originX), std::round(topLeft.y),
                                 static_cast<float>(run->width), static_cast<float>(run->height),
                                 Color{1, 1, 1, color.a});
                // Marks the line as drawn so that the glyph loop skips it.
                std::fill(done.begin() + static_cast<std::ptrdiff_t>(begin),
                          done.begin() + static_cast<std::ptrdiff_t>(end), 1);
            }
            begin = end;
        }
    }

    for (std::size_t i = 0; i < _characters.size(); ++i) {
        const Character& c = _characters[i];
        if (!c.visible || done[i])
            continue;
        std::array<Vector2, 4> quad = c.vertices;
        Vector2 uv0{0, 0}, uv1{1, 1};
        int page = -1;
        const Glyph* glyph = nullptr;
        if (font && glyphs) {
            const Glyph& g = glyphs->Placed(font, c.codePoint);
            glyph = &g;
            if (g.page < 0)
                continue;
            page = g.page;
            float pen = c.vertices[0].x;  // the box starts at the bitmap's left edge
            float x0 = pen, x1 = pen + static_cast<float>(g.width) * k;
            // Bitmaps hang from the ascent line, so the quad's top is the same for all glyphs of a
            // line and its height comes from the bitmap, not from the layout box.
            float y1 = c.baseline + ascent, y0 = y1 - static_cast<float>(g.height) * k;
            quad = {Vector2{x0, y0}, Vector2{x0, y1}, Vector2{x1, y1}, Vector2{x1, y0}};
            float ps = static_cast<float>(glyphs->PageSide(g.page));
            uv0 = {static_cast<float>(g.x) / ps, static_cast<float>(g.y) / ps};
            uv1 = {static_cast<float>(g.x + g.width) / ps, static_cast<float>(g.y + g.height) / ps};
        }
        const CharacterTransform& t = _transforms[i];
        bool plain = t.offset.x == 0 && t.offset.y == 0 && t.rotation == 0 && t.scale == 1;
        if (page >= 0 && plain && axisAligned) {
            // Upright and unscaled on screen: a pixel-exact copy from the atlas page.
            Vector2 topLeft = toScreen.Apply(quad[1]);
            float w = static_cast<float>(glyph->width);
            float h = static_cast<float>(glyph->height);
            // Stretches the copy by the remaining scale: a 20 pixel wide glyph with toScreen.a * k
            // = 1.1 is drawn 22 pixels wide.
            if (!exactSize) {
                w *= toScreen.a * k;
                h *= -toScreen.d * k;
            }
            context.CopyRect(glyphs->Page(page), glyph->x, glyph->y, glyph->width, glyph->height, std::round(topLeft.x),
                             std::round(topLeft.y), w, h, color);
            continue;
        }
        if (t.offset.x != 0 || t.offset.y != 0 || t.rotation != 0 || t.scale != 1) {
            // Turns and scales around the middle of the layout box on the baseline, so a scaled
            // character keeps standing on its line. The offset is added afterwards and is not
            // rotated; positive angles turn counterclockwise in the y-up local space.
            Vector2 pivot{(c.vertices[0].x + c.vertices[2].x) / 2, c.baseline};
            float r = t.rotation * std::numbers::pi_v<float> / 180.0f;
            float cs = std::cos(r) * t.scale, sn = std::sin(r) * t.scale;
            for (auto& p : quad) {
                Vector2 d = p - pivot;
                p = pivot + t.offset + Vector2{d.x * cs - d.y * sn, d.x * sn + d.y * cs};
            }
        }
        std::vector<RenderVertex>* verts = &boxes;
        std::vector<int>* idx = &boxIndices;
        if (page >= 0) {
            auto p = static_cast<std::size_t>(page);
            // References into these lists do not survive the resize, so verts and idx are taken
            // only after it.
            if (pageVertices.size() <= p) {
                pageVertices.resize(p + 1);
                pageIndices.resize(p + 1);
            }
            verts = &pageVertices[p];
            idx = &pageIndices[p];
        }
        int base = static_cast<int>(verts->size());
        // Atlas rows run downwards while local y runs up, so the bottom corners take uv1.y and the
        // top ones uv0.y.
        verts->push_back({toScreen.Apply(quad[0]), color, {uv0.x, uv1.y}});
        verts->push_back({toScreen.Apply(quad[1]), color, {uv0.x, uv0.y}});
        verts->push_back({toScreen.Apply(quad[2]), color, {uv1.x, uv0.y}});
        verts->push_back({toScreen.Apply(quad[3]), color, {uv1.x, uv1.y}});
        idx->insert(idx->end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // The lists can be longer than this text needs, left over from others on the same thread;
    // those pages were cleared above and are skipped. These batches are submitted after the
    // copies, so transformed characters follow the plain ones in drawing order.
    for (std::size_t p = 0; p < pageVertices.size(); ++p) {
        if (!pageVertices[p].empty())
            context.DrawRaw(pageVertices[p], pageIndices[p], glyphs->Page(static_cast<int>(p)));
    }
    if (!boxes.empty()) {
        // Placeholders take only their alpha from the text, so they still fade with it.
        for (auto& v : boxes)
            v.color = Color{1, 0, 1, color.a};
        context.DrawRaw(boxes, boxIndices, nullptr);
    }
}

}  // namespace Platform::Engine
