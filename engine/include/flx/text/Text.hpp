#pragma once

#include "flx/display/Sprite.hpp"
#include "flx/text/Fonts.hpp"
#include "flx/util/Color.hpp"

#include <string>
#include <vector>

namespace flx {

enum class TextAlign { LEFT, CENTER, RIGHT };
enum class TextBorderStyle { NONE, SHADOW, OUTLINE };

// A sprite showing text in a registered font. Its picture is the text box: each line aligned
// within the box, with a gutter of GUTTER pixels on every side, grown by the border on the sides
// the border reaches. The picture is made again only when the text or its format changes, and at
// once, so width and height are right after every setter.
//
// Width: with autoSize, the widest line plus the gutters; otherwise fieldWidth. A fieldWidth of 0
// or less turns autoSize on (and wrapping off); a positive one turns autoSize off and wrapping on.
// The text colour is drawn into the picture: the sprite's `color` stays a tint over it.
class Text : public Sprite {
public:
    static constexpr int GUTTER = 2;

    explicit Text(double x = 0, double y = 0, double fieldWidth = 0, const std::string& text = "", int size = 8);

    const std::string& text() const { return text_; }
    void setText(const std::string& text);

    int size() const { return size_; }
    void setSize(int size);

    // The family name or font path it was given; the face drawn may be the default one.
    const std::string& font() const { return font_; }
    void setFont(const std::string& familyOrPath);

    Color textColor() const { return textColor_; }
    void setColor(Color color);

    TextAlign alignment() const { return alignment_; }
    void setAlignment(TextAlign alignment);

    TextBorderStyle borderStyle() const { return borderStyle_; }
    Color borderColor() const { return borderColor_; }
    // In whole pixels once drawn.
    double borderSize() const { return borderSize_; }
    void setBorderStyle(TextBorderStyle style, Color color = Color::TRANSPARENT, double size = 1);
    void setBorderColor(Color color);
    void setBorderSize(double size);

    double fieldWidth() const { return fieldWidth_; }
    void setFieldWidth(double width);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);

    // Font "" is the default font; the border size is kept.
    Text& setFormat(const std::string& font = "", int size = 8, Color color = Color::WHITE,
                    TextAlign alignment = TextAlign::LEFT, TextBorderStyle borderStyle = TextBorderStyle::NONE,
                    Color borderColor = Color::TRANSPARENT);

    // The lines as laid out, after the breaks and the wrapping.
    const std::vector<std::string>& lines() const { return lines_; }

private:
    void regenerate();
    void layOut();
    // The border's reach beyond the text box on the left/top and on the right/bottom.
    int borderBefore() const;
    int borderAfter() const;

    std::string text_;
    int size_;
    std::string font_;
    Ref<const FontFace> face_;
    Color textColor_ = Color::WHITE;
    TextAlign alignment_ = TextAlign::LEFT;
    TextBorderStyle borderStyle_ = TextBorderStyle::NONE;
    Color borderColor_ = Color::TRANSPARENT;
    double borderSize_ = 1;
    double fieldWidth_ = 0;
    bool wordWrap_ = false;
    bool autoSize_ = true;

    std::vector<std::string> lines_;
    std::vector<int> lineWidths_;
    int lineHeight_ = 0;
    int boxWidth_ = 0;
    int boxHeight_ = 0;
    std::string graphicKey_;
};

}  // namespace flx
