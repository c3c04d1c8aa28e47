#pragma once

#include <string>

#include "engine/render/image.h"

namespace engine {

/// The start, middle or end of a row or column: left or top, centre, right or bottom.
enum class Align { Start, Centre, End };

/// How far along its free space an aligned thing lies.
constexpr float fractionOf(Align align) {
    return align == Align::Start ? 0 : align == Align::Centre ? 0.5f : 1;
}

/// Valid UTF-8, to be set in the system's Chinese sans.
struct Paragraph {
    std::string text;
    float fontSize = 24;
    float width = 0;    ///< Where lines wrap; 0 for nowhere.
    int lineLimit = 0;  ///< With a width, the line that ends in an ellipsis; 0 for none.
    Align align = Align::Start;
};

/// Starts to load the fonts on another thread, so that the first text need not wait as long for them.
void preloadFonts();
/// Waits for that loading to end. A program that preloads calls it before it ends: the font libraries free
/// their tables at exit, and a loading that still ran would read them.
void finishLoadingFonts();

float lineHeight(float fontSize);

/// In whole points. An empty text is one line high.
Size measure(const Paragraph& paragraph);

/// The paragraph on a transparent ground of its measured `size`.
ImagePtr rasterise(const Paragraph& paragraph, Size size, Color color, float pixelScale);

}  // namespace engine
