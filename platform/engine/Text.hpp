#pragma once
// A UTF-8 text in a rectangle: a font (fontconfig family, DejaVu Sans by default, regular or
// bold) at a size in the rectangle's units, horizontal and vertical alignment, optional word
// wrapping in the rectangle's width and optional "best fit" (shrinking down to a minimum size
// until the text fits). Each character is a quad whose geometry is exposed in local units, and
// a component may move, turn and scale single characters (an arc text bends a line this way).
//
// Layout needs the fonts of a resource cache: the renderer hands its cache over on the first
// draw, or a builder sets it; until then the geometry uses rough stand-in proportions.
#include "platform/engine/Graphic.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Platform::Engine {

class ResourceCache;

class Text : public Graphic {
public:
    enum class HorizontalAlignment { Left, Center, Right };
    enum class VerticalAlignment { Top, Middle, Bottom };

    struct Character {
        char32_t codePoint = 0;
        // Bottom-left, top-left, top-right, bottom-right, in local units, before any transform.
        std::array<Vector2, 4> vertices{};
        float baseline = 0;
        int line = 0;
        bool visible = false;  // false for spaces
        Vector2 Center() const { return (vertices[0] + vertices[2]) * 0.5f; }
    };
    // Applied about the character's (mid x, baseline) point: scale, then turn (degrees, counter-
    // clockwise), then move by the offset.
    struct CharacterTransform {
        Vector2 offset{};
        float rotation = 0;
        float scale = 1;
    };

    Text() = default;
    explicit Text(std::string text) : _text(std::move(text)) {}

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    bool Bold() const { return _bold; }
    void SetBold(bool bold);
    const std::string& Font() const { return _font; }
    void SetFont(std::string family);
    HorizontalAlignment GetHorizontalAlignment() const { return _hAlign; }
    void SetHorizontalAlignment(HorizontalAlignment a);
    VerticalAlignment GetVerticalAlignment() const { return _vAlign; }
    void SetVerticalAlignment(VerticalAlignment a);
    bool WordWrap() const { return _wrap; }
    void SetWordWrap(bool wrap);
    bool BestFit() const { return _bestFit; }
    // With best fit, the size shrinks from FontSize() down to at most minSize until it fits.
    void SetBestFit(bool bestFit, float minSize = 10);
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float factor);

    // Non-owning; the cache must outlive the text.
    void SetResourceCache(ResourceCache* cache);

    // Geometry of the current layout (laid out on demand).
    int CharacterCount();
    const Character& GetCharacter(int index);
    // The size the text is drawn at after best fit.
    float EffectiveFontSize();
    // Width of the widest line and height of the block, in local units.
    Vector2 TextSize();

    CharacterTransform GetCharacterTransform(int index) const;
    void SetCharacterTransform(int index, CharacterTransform t);
    void ResetCharacterTransforms();

    // Whether anything that shapes the text changed since the last ForceMeshUpdate (text,
    // font, size, rectangle, alignment); MarkChanged raises the flag by hand.
    bool HavePropertiesChanged() const { return _changed; }
    void MarkChanged() { _changed = true; }
    // Lays the text out afresh, drops the character transforms and clears the changed flag.
    void ForceMeshUpdate();

    void Render(RenderContext& context) override;

protected:
    void OnRectTransformDimensionsChange() override { Invalidate(); }

private:
    void Invalidate();
    void EnsureLayout();
    void Layout();

    std::string _text;
    float _fontSize = 36;
    bool _bold = false;
    std::string _font;
    HorizontalAlignment _hAlign = HorizontalAlignment::Center;
    VerticalAlignment _vAlign = VerticalAlignment::Middle;
    bool _wrap = false;
    bool _bestFit = false;
    float _minSize = 10;
    float _lineSpacing = 1;

    ResourceCache* _cache = nullptr;
    float _pixelScale = 1;    // screen pixels per local unit the layout is made for
    float _requestScale = 0;  // the same asked for by the last draw (0: none yet)
    bool _layoutValid = false;
    bool _changed = true;
    int _layoutPixels = 0;  // font pixel size the layout was made with
    float _effectiveSize = 0;
    Vector2 _textSize{};
    std::vector<Character> _characters;
    std::vector<CharacterTransform> _transforms;
};

}  // namespace Platform::Engine
