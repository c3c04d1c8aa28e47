#include "engine/render/image.h"

#include "engine/storage/files.h"
#include "tests/support/temp_directory.h"

namespace engine {
namespace {

using namespace std::string_literals;

std::string encoded(const Image& image, bool (Image::*save)(const std::filesystem::path&) const) {
    const test::TempDirectory folder;
    EXPECT_TRUE((image.*save)(folder / "picture"));
    return readFile(folder / "picture").value_or("");
}

TEST(Image, DecodesWithStraightAlphaAndRefusesDamage) {
    const Color glass{200, 100, 50, 128};
    const std::string png = encoded(Image(3, 2, glass), &Image::savePng);
    const ImagePtr image = Image::decode(png);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 3);
    EXPECT_EQ(image->at(2, 1), glass);
    for (const auto& bad : {""s, "<html>"s, "\xFF\xD8\xFF"s, png.substr(0, 40)})
        EXPECT_FALSE(Image::decode(bad));
}

TEST(Image, RefusesHugeSizesHoweverTheyAreHidden) {
    const Image wide(9000, 1);
    EXPECT_FALSE(Image::decode(encoded(wide, &Image::savePng)));
    const std::string jpeg = encoded(wide, &Image::saveJpeg);
    EXPECT_FALSE(Image::decode(jpeg));

    // Read as a segment, the restart marker would lead into the comment, to the head of a 1 x 1 frame.
    const std::string comment = "\xFF\xFE\xFF\xFF" + std::string(0xFFFD, '\0');
    std::string decoy =
        "\xFF\xD8\xFF\xD0\xFF\xFE\0\x40"s + std::string(0x3E, '\0') + comment + jpeg.substr(2);
    decoy.replace(4 + 0xFFFE, 9, "\xFF\xC0\0\x11\x08\0\1\0\1"s);
    EXPECT_FALSE(Image::decode(decoy));
}

TEST(Image, DecodesAJpegOpaqueAndCloseToWhatWasSaved) {
    constexpr int kWidth = 256, kHeight = 192;
    Image picture(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            picture.pixels()[y * kWidth + x] = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 90, 255};
    const std::string jpeg = encoded(picture, &Image::saveJpeg);
    const ImagePtr image = Image::decode(jpeg);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->size(), picture.size());
    int worst = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Color got = image->at(x, y), saved = picture.at(x, y);
            ASSERT_EQ(got.a, 255) << x << "," << y;
            worst = std::max(
                {worst, std::abs(got.r - saved.r), std::abs(got.g - saved.g), std::abs(got.b - saved.b)});
        }
    }
    EXPECT_LE(worst, 12);

    // Cut short inside its scans, a JPEG still gives the rows that arrived; cut inside its head, nothing.
    EXPECT_TRUE(Image::decode(jpeg.substr(0, jpeg.size() / 2)));
    EXPECT_FALSE(Image::decode(jpeg.substr(0, 200)));
}

TEST(Image, DecodesAJpegWithPaddingBeforeAMarker) {
    EXPECT_TRUE(Image::decode(encoded(Image(4, 4), &Image::saveJpeg).insert(2, "\xFF\xFF")));
}

TEST(Image, ShrinksByAveragingWhatEachPixelCoversWeightedByOpacity) {
    // Left half opaque red; right half clear, with a colour that must not bleed into the edge.
    Image halves(4, 2, {0, 255, 0, 0});
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) halves.pixels()[y * 4 + x] = {255, 0, 0, 255};
    const ImagePtr two = halves.shrunk(2, 1);
    EXPECT_EQ(two->at(0, 0), (Color{255, 0, 0, 255}));
    EXPECT_EQ(two->at(1, 0).a, 0);
    EXPECT_EQ(halves.shrunk(1, 1)->at(0, 0), (Color{255, 0, 0, 128}));

    // Five grey levels into three pixels, each covering a pixel and two thirds.
    Image ramp(5, 1);
    for (int x = 0; x < 5; ++x) {
        const auto level = static_cast<uint8_t>(50 * x);
        ramp.pixels()[x] = {level, level, level, 255};
    }
    const ImagePtr three = ramp.shrunk(3, 1);
    ASSERT_EQ(three->size(), (Size{3, 1}));
    EXPECT_EQ(three->at(0, 0).r, 20);
    EXPECT_EQ(three->at(1, 0).r, 100);
    EXPECT_EQ(three->at(2, 0).r, 180);
    EXPECT_EQ(three->at(2, 0).a, 255);

    // Never larger than it is.
    EXPECT_EQ(ramp.shrunk(10, 4)->size(), ramp.size());
}

}  // namespace
}  // namespace engine
