/*
 * Turns a string into the picture its sprite shows. A setter that really changes something
 * rebuilds the picture at once: the text is split into lines and measured, its glyphs are drawn
 * into a coverage mask, the border is stamped from that mask into a second one, and the two are
 * coloured and blended into a new graphic. Since each change costs a full rebuild, several are
 * cheaper made together through setFormat.
 */
#include "flx/text/Text.hpp"

#include "flx/anim/AtlasFrames.hpp"
#include "flx/render/FontRasterizer.hpp"
#include "flx/render/Graphic.hpp"
#include "flx/util/Utf8.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace flx {

namespace {

// Counts from 1 and never repeats within a run, which gives each text a graphic key of its own.
std::uint64_t nextTextId() {
    static std::uint64_t count = 0;
    return ++count;
}

// "\r\n" and a lone "\r" break lines as "\n" does.
std::vector<std::string> paragraphsOf(const std::string& text) {
    // Starting with one empty paragraph means empty text still has a line, and a final line break
    // adds an empty one: "a\r\n\nb" gives "a", "" and "b".
    std::vector<std::string> paragraphs(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            paragraphs.emplace_back();
        } else {
            paragraphs.back() += c;
        }
    }
    return paragraphs;
}

// Greedy word wrap at spaces; a word wider than the limit is cut between characters, each piece
// keeping at least one character.
void wrapInto(std::vector<std::string>& lines, const FontFace& face, int size, const std::string& paragraph,
              int limit) {
    auto fits = [&](const std::string& line) { return FontRasterizer::lineWidth(face, size, line) <= limit; };
    std::string line;
    bool started = false;
    std::size_t pos = 0;
    while (true) {
        std::size_t space = std::min(paragraph.find(' ', pos), paragraph.size());
        std::string word = paragraph.substr(pos, space - pos);
        std::string candidate = started ? line + ' ' + word : word;
        // The first word is taken even if it is too wide; the loop below then cuts it.
        if (!started || fits(candidate)) {
            line = std::move(candidate);
        } else {
            lines.push_back(std::move(line));
            line = std::move(word);
        }
        started = true;
        // Finds the longest start of the line that fits, emits it and goes on with the rest. If
        // four letters fit, "abcdefghij" gives "abcd" and "efgh", while "ij" stays open for the
        // next word to join.
        while (!fits(line)) {
            // The first character is accepted unmeasured, so every round shortens the line even
            // when no character fits.
            std::size_t cut = Utf8::next(line, 0);
            for (std::size_t end = Utf8::next(line, cut); end <= line.size() && fits(line.substr(0, end));
                 end = Utf8::next(line, end)) {
                cut = end;
                if (end == line.size()) break;
            }
            // A single character wider than the limit is left whole, or the loop would not end.
            if (cut >= line.size()) break;
            lines.push_back(line.substr(0, cut));
            line.erase(0, cut);
        }
        if (space >= paragraph.size()) break;
        // Only one space is skipped. A second one yields an empty word, which keeps double and
        // trailing spaces within a line.
        pos = space + 1;
    }
    lines.push_back(std::move(line));
}

// `shifted` keeps, at each pixel, the higher of its value and `source`'s moved by (dx, dy).
void stampShifted(const CoverageMask& source, CoverageMask& shifted, int dx, int dy) {
    for (int py = std::max(0, dy); py < std::min(source.height, source.height + dy); ++py) {
        // The range covers just the pixels whose source lies inside the mask: at width 10, a dx of
        // 2 writes columns 2 to 9 from 0 to 7, and a dx of -2 writes 0 to 7 from 2 to 9.
        for (int px = std::max(0, dx); px < std::min(source.width, source.width + dx); ++px) {
            std::uint8_t& value = shifted.values[std::size_t(py) * std::size_t(shifted.width) + std::size_t(px)];
            value = std::max(value, source.at(px - dx, py - dy));
        }
    }
}

// The text over its border, straight alpha.
std::uint32_t composite(std::uint8_t glyph, std::uint8_t border, Color text, Color edge) {
    double top = glyph / 255.0 * text.alphaFloat();
    // The border shows only through what the glyph leaves uncovered. White text with glyph
    // coverage 51 over a full black border, both opaque, has top 0.2 and under 0.8, giving an
    // opaque grey of 51.
    double under = border / 255.0 * edge.alphaFloat() * (1 - top);
    double alpha = top + under;
    // Also keeps the division in mix from dividing by zero.
    if (alpha <= 0) return 0;
    auto mix = [&](int front, int back) { return int(std::lround((front * top + back * under) / alpha)); };
    return Color::fromRGB(mix(text.red(), edge.red()), mix(text.green(), edge.green()), mix(text.blue(), edge.blue()),
                          int(std::lround(alpha * 255)))
        .argb;
}

}  // namespace

Text::Text(double px, double py, double fieldWidth, const std::string& text, int size)
    : Sprite(px, py), text_(text), size_(size), face_(Fonts::defaultFont()),
      graphicKey_("text:" + std::to_string(nextTextId())) {
    fieldWidth_ = fieldWidth;
    // A positive width gives a fixed, wrapping field; zero or less gives a box that follows the
    // text.
    autoSize_ = fieldWidth <= 0;
    wordWrap_ = fieldWidth > 0;
    regenerate();
}

void Text::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    regenerate();
}

void Text::setSize(int size) {
    if (size == size_) return;
    size_ = size;
    regenerate();
}

void Text::setFont(const std::string& familyOrPath) {
    if (familyOrPath == font_) return;
    font_ = familyOrPath;
    Ref<const FontFace> face = Fonts::find(familyOrPath);
    // Two names can lead to the same face, for instance unknown ones that fall back to the
    // default; the picture is then still right.
    if (face == face_) return;
    face_ = std::move(face);
    regenerate();
}

void Text::setColor(Color color) {
    if (color == textColor_) return;
    textColor_ = color;
    regenerate();
}

void Text::setAlignment(TextAlign alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    regenerate();
}

void Text::setBorderStyle(TextBorderStyle style, Color color, double size) {
    if (style == borderStyle_ && color == borderColor_ && size == borderSize_) return;
    borderStyle_ = style;
    borderColor_ = color;
    borderSize_ = size;
    regenerate();
}

void Text::setBorderColor(Color color) { setBorderStyle(borderStyle_, color, borderSize_); }

void Text::setBorderSize(double size) { setBorderStyle(borderStyle_, borderColor_, size); }

void Text::setFieldWidth(double width) {
    if (width == fieldWidth_) return;
    fieldWidth_ = width;
    // A new width resets both modes, so setAutoSize and setWordWrap must come after it to have a
    // lasting effect.
    autoSize_ = width <= 0;
    wordWrap_ = width > 0;
    regenerate();
}

void Text::setWordWrap(bool wrap) {
    if (wrap == wordWrap_) return;
    wordWrap_ = wrap;
    regenerate();
}

// This sets only the box's width: with wrapping on, lines still break at the field width and the
// box shrinks to the widest of them.
void Text::setAutoSize(bool autoSize) {
    if (autoSize == autoSize_) return;
    autoSize_ = autoSize;
    regenerate();
}

Text& Text::setFormat(const std::string& font, int size, Color color, TextAlign alignment,
                      TextBorderStyle borderStyle, Color borderColor) {
    if (font == font_ && size == size_ && color == textColor_ && alignment == alignment_ &&
        borderStyle == borderStyle_ && borderColor == borderColor_) {
        return *this;
    }
    // Has to run before font_ is overwritten, or the change would go unseen. The border size is
    // left as it was.
    if (font != font_) face_ = Fonts::find(font);
    font_ = font;
    size_ = size;
    textColor_ = color;
    alignment_ = alignment;
    borderStyle_ = borderStyle;
    borderColor_ = borderColor;
    regenerate();
    return *this;
}

// Room needed left of and above the text. Only an outline reaches that way, as a shadow falls to
// the right and below. Sizes are rounded, so 1.5 takes 2 pixels, and negative ones take none.
int Text::borderBefore() const {
    return borderStyle_ == TextBorderStyle::OUTLINE ? std::max(0, int(std::lround(borderSize_))) : 0;
}

int Text::borderAfter() const {
    return borderStyle_ == TextBorderStyle::NONE ? 0 : std::max(0, int(std::lround(borderSize_)));
}

void Text::layOut() {
    lines_.clear();
    lineWidths_.clear();
    lineHeight_ = FontRasterizer::lineHeight(*face_, size_);
    bool wraps = wordWrap_ && fieldWidth_ > 0;
    // At least 1, so that a field narrower than its gutters still wraps. The width is cut to whole
    // pixels here but rounded up for the box: 100.5 wraps as 100 in a box of 101.
    int limit = std::max(1, int(fieldWidth_) - 2 * GUTTER);
    for (const std::string& paragraph : paragraphsOf(text_)) {
        if (wraps) {
            wrapInto(lines_, *face_, size_, paragraph, limit);
        } else {
            lines_.push_back(paragraph);
        }
    }
    int widest = 0;
    for (const std::string& line : lines_) {
        lineWidths_.push_back(FontRasterizer::lineWidth(*face_, size_, line));
        widest = std::max(widest, lineWidths_.back());
    }
    // Without a positive field width there is nothing to fix the box to, so it follows the text
    // even with auto size off.
    bool fitsText = autoSize_ || fieldWidth_ <= 0;
    boxWidth_ = fitsText ? widest + 2 * GUTTER : int(std::ceil(fieldWidth_));
    boxHeight_ = int(lines_.size()) * lineHeight_ + 2 * GUTTER;
}

void Text::regenerate() {
    // Comes first, as the lines, their widths and the box size are all read below.
    layOut();
    int before = borderBefore();
    int reach = borderAfter();
    // The border adds to the box instead of eating into it: a size of 2 adds 4 pixels each way for
    // an outline and 2 for a shadow.
    CoverageMask glyphs(boxWidth_ + before + reach, boxHeight_ + before + reach);
    int room = boxWidth_ - 2 * GUTTER;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        int spare = room - lineWidths_[i];
        // Spare room is negative when an unwrapped line is wider than its field. Floor keeps
        // rounding leftwards there: -3 gives -2, where integer division would give -1.
        int shift = alignment_ == TextAlign::CENTER ? int(std::floor(spare / 2.0))
                    : alignment_ == TextAlign::RIGHT ? spare
                                                      : 0;
        FontRasterizer::drawLine(*face_, size_, lines_[i], glyphs, before + GUTTER + shift,
                                 before + GUTTER + int(i) * lineHeight_);
    }

    // Same size as the glyph mask, so one index addresses the same pixel in both.
    CoverageMask border(glyphs.width, glyphs.height);
    if (borderStyle_ == TextBorderStyle::OUTLINE) {
        // Every ring out to the border size, so that a thick outline has no gaps.
        for (int k = 1; k <= before; ++k) {
            // Steps of k visit -k, 0 and k, so each ring is eight stamps around the centre; a
            // border of 2 takes sixteen.
            for (int dy = -k; dy <= k; dy += k) {
                for (int dx = -k; dx <= k; dx += k) {
                    if (dx != 0 || dy != 0) stampShifted(glyphs, border, dx, dy);
                }
            }
        }
    } else if (borderStyle_ == TextBorderStyle::SHADOW && reach > 0) {
        stampShifted(glyphs, border, reach, reach);
    }

    std::vector<std::uint32_t> pixels(glyphs.values.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = composite(glyphs.values[i], border.values[i], textColor_, borderColor_);
    }
    // The picture is the text's alone: it goes with the text (or with its next picture), where a
    // cache entry would outlive every text made in a song until the next switch.
    setFrames(AtlasFrames::single(make<Graphic>(graphicKey_, glyphs.width, glyphs.height, std::move(pixels))));
}

}  // namespace flx
