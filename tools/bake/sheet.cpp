/*
 * Arranges pictures on one surface, either as a texture with a property list of positions or as a
 * labelled contact sheet rendered from SVG. Both ways let Shelves place the boxes first, because
 * the surface's height is known only after the last one. Texture frames are padded and sorted by
 * height, while the contact sheet keeps the given order and shrinks large pictures.
 */
#include "sheet.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr int kPadding = 2;
constexpr int kLargestTexture = 4096;

// Places boxes from left to right, starting a new shelf when one is full.
struct Shelves {
    // With a width of 100, boxes of 60x20, 30x10 and 40x15 land at (0, 0), (60, 0) and (0, 20).
    // The third would reach 130, so it starts a shelf below the tallest box so far.
    std::pair<int, int> place(int boxWidth, int boxHeight) {
        if (x + boxWidth > width) {
            x = 0;
            y = height;
        }
        height = std::max(height, y + boxHeight);
        x += boxWidth;
        return {x - boxWidth, y};
    }

    int width;
    int height = 1, x = 0, y = 0;
};

// Repeats the frame's edge pixels in the padding, so that a filtered sample at the border does not
// mix in a neighbour or transparency.
void paste(const Image& frame, Image& texture, int left, int top) {
    for (int y = -kPadding; y < frame.height + kPadding; ++y) {
        for (int x = -kPadding; x < frame.width + kPadding; ++x) {
            texture.at(left + x, top + y) =
                frame.at(std::clamp(x, 0, frame.width - 1), std::clamp(y, 0, frame.height - 1));
        }
    }
}

int textureWidth(const std::vector<Frame>& frames) {
    double area = 0;
    int widest = 1;
    for (const auto& frame : frames) {
        // The 2.0 makes the product a double, which keeps large areas from overflowing an int.
        area += (frame.image.width + 2.0 * kPadding) * (frame.image.height + 2 * kPadding);
        widest = std::max(widest, frame.image.width + 2 * kPadding);
    }
    // Aims at a square with some slack: a hundred 60x60 frames take boxes of 64x64, so the width
    // is 736. The widest box overrides the limit, which packSheet then reports.
    return std::max(widest, std::min(kLargestTexture, int(std::sqrt(area) * 1.15)));
}

}  // namespace

Sheet packSheet(std::vector<Frame> frames, const std::string& textureName, Fault& fault) {
    // Similar heights side by side waste less of a shelf, and the stable sort keeps equal ones in
    // their given order.
    std::stable_sort(frames.begin(), frames.end(),
                     [](const Frame& a, const Frame& b) { return a.image.height > b.image.height; });
    Shelves shelves{textureWidth(frames)};
    std::vector<std::pair<int, int>> places;
    for (const auto& frame : frames)
        places.push_back(shelves.place(frame.image.width + 2 * kPadding, frame.image.height + 2 * kPadding));
    if (std::max(shelves.width, shelves.height) > kLargestTexture)
        fault.set("the frames do not fit one texture");

    Sheet sheet{Image(shelves.width, shelves.height), {}};
    sheet.plist = fmt::format(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        "<key>texture</key><string>{}</string>\n<key>frames</key>\n<dict>\n",
        escapeXml(textureName));
    for (size_t i = 0; i < frames.size(); ++i) {
        const Image& image = frames[i].image;
        // Positions in the list point at the picture itself, inside its padding: the first frame
        // is at 2, 2.
        const int x = places[i].first + kPadding, y = places[i].second + kPadding;
        paste(image, sheet.texture, x, y);
        sheet.plist += "<key>" + escapeXml(frames[i].name) + "</key><array>";
        for (int value : {x, y, image.width, image.height})
            sheet.plist += fmt::format("<integer>{}</integer>", value);
        sheet.plist += "</array>\n";
    }
    sheet.plist += "</dict>\n</dict>\n</plist>\n";
    return sheet;
}

Image drawContactSheet(const std::vector<Frame>& frames, Fault& fault) {
    constexpr double kLargestSide = 480;
    constexpr int kGap = 12, kLabelHeight = 18, kLetterWidth = 7;
    Shelves shelves{1600};
    std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" font-family="Noto Sans CJK SC" font-size="12">)"
        R"(<rect width="100%" height="100%" fill="#3c4452"/>)";
    for (const auto& [name, image] : frames) {
        // Pictures are never enlarged: 960x240 becomes 480x120, while 100x50 keeps its size.
        const double scale = std::min(1.0, kLargestSide / std::max(image.width, image.height));
        const int width = int(std::ceil(image.width * scale)), height = int(std::ceil(image.height * scale));
        const std::string label = fmt::format("{} {}x{}", name, image.width, image.height);
        // The box is as wide as the picture or its label, whichever needs more, so labels do not
        // run into each other.
        const auto [x, y] = shelves.place(std::max(width, int(label.size()) * kLetterWidth) + kGap,
                                          height + kLabelHeight + kGap);
        const std::string png = image.toPng();
        const Owned<char, g_free> data(
            g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()));
        svg += fmt::format(R"svg(<g transform="translate({0} {1})"><text y="-5" fill="#dde">{2}</text>)svg"
                           R"(<rect width="{3}" height="{4}" fill="#485161"/>)"
                           R"(<image width="{3}" height="{4}" href="data:image/png;base64,{5}"/></g>)",
                           x + kGap / 2, y + kLabelHeight, escapeXml(label), width, height, data.get());
    }
    return Image::fromSvg(svg + "</svg>", shelves.width, shelves.height, fault);
}

}  // namespace bake
