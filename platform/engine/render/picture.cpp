/*
 * Turns a name into a frame, which is a texture and a rectangle in it. One shared cache answers:
 * held sheets first, then a table of single files filled on demand. Making a frame costs only a
 * file's size; its pixels are decoded when the renderer calls the texture's painter. Sheets count
 * their holders in the same cache, while each picture shares ownership of its frame.
 */
#include "engine/render/picture.h"

#include <cmath>
#include <fstream>
#include <map>
#include <unordered_map>

#include "engine/core/immortal.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/render/texture.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "engine/storage/plist.h"

namespace engine {
namespace {

std::shared_ptr<Texture> textureOfAsset(const std::string& name, float detail = 1) {
    const auto path = findAsset(name);
    if (!path) return nullptr;
    char head[2048];
    std::ifstream file(*path, std::ios::binary);
    // Up to 2048 bytes are enough to ask for the size, and gcount keeps a shorter file from
    // passing on unread bytes of the buffer.
    const auto size = Image::measure({head, static_cast<size_t>(file.read(head, sizeof head).gcount())});
    if (!size) return nullptr;
    // Decoding touches nothing shared, so the renderer may do several at once on other threads.
    const auto decode = [file = *path, size = *size](float pixelScale) {
        ImagePtr image = Image::decode(readFile(file).value_or(""));
        if (!image || pixelScale >= 1) return image;
        // Rounds up, so a side never shrinks to nothing: 101 points at a scale of 0.5 become 51
        // pixels.
        return image->shrunk(static_cast<int>(std::ceil(size.width * pixelScale)),
                             static_cast<int>(std::ceil(size.height * pixelScale)));
    };
    return std::make_shared<Texture>(*size, decode, false, Texture::Painting::onAnyThread, detail);
}

}  // namespace

/// Names and sizes only, so they are kept for good. Which pixels stay in memory is up to the renderer.
struct Picture::Cache {
    using Frames = std::unordered_map<std::string, std::shared_ptr<const Frame>>;

    // The frames stay when `holders` falls to zero, so holding the sheet again needs no second
    // load.
    struct LoadedSheet {
        int holders = 0;
        Frames frames;
    };

    std::map<std::pair<std::string, float>, std::shared_ptr<const Frame>> files;  // By name and detail.
    std::map<std::string, LoadedSheet> sheets;

    std::shared_ptr<const Frame> find(const std::string& name, float detail = 1) {
        // A held sheet's frame hides a file of the same name, and `detail` has no effect on it.
        for (const auto& [sheetName, sheet] : sheets) {
            const auto found = sheet.frames.find(name);
            if (sheet.holders > 0 && found != sheet.frames.end()) return found->second;
        }
        // Details of 1 and above share one entry. A file that is not found leaves a null entry, so
        // the next call looks for it again.
        auto& file = files[{name, std::min(detail, 1.0f)}];
        if (file) return file;
        const auto texture = textureOfAsset(name, detail);
        if (!texture) return nullptr;
        return file = std::make_shared<Frame>(Frame{texture, {{}, texture->size()}, name});
    }

    static Frames loadSheet(const std::string& name) {
        const Json::Value plist = loadPlist(name);
        const auto texture = plist.isNull() ? nullptr : textureOfAsset(json::getString(plist, "texture"));
        if (!texture) return {};
        Frames result;
        const Json::Value& listed = json::getObject(plist, "frames");
        for (const std::string& frame : listed.getMemberNames()) {
            const auto at = [&box = json::getArray(listed, frame)](int i) { return json::asInt(box[i]); };
            // A box lists x, y, width and height: 10, 20, 30, 40 is a region of 30 by 40 at (10,
            // 20). The frames of a sheet share one texture.
            result[frame] = std::make_shared<Frame>(Frame{texture, {{at(0), at(1)}, {at(2), at(3)}}, frame});
        }
        return result;
    }
};

Picture::Picture(const std::string& name) : Picture(name, 1) {}

Picture::Picture(const std::string& name, float detail)
    : frame_(name.empty() ? nullptr : immortal<Cache>().find(name, detail)) {}

Picture::Picture(ImagePtr image) {
    if (!image) return;
    // The pixels exist already, so the painter returns them whatever the scale. The frame stays
    // out of the cache and goes with its last picture.
    const auto texture = std::make_shared<Texture>(image->size(), [image](float) { return image; });
    frame_ = std::make_shared<Frame>(Frame{texture, {{}, image->size()}, "(image)"});
}

std::vector<Picture> frames(const char* pattern, int first, int last, float detail) {
    std::vector<Picture> pictures;
    for (int number = first; number <= last; ++number)
        pictures.emplace_back(formatted(pattern, number), detail);
    return pictures;
}

Sheet::Sheet(std::string plistName) : name_(std::move(plistName)) {
    auto& sheet = immortal<Picture::Cache>().sheets[name_];
    if (sheet.frames.empty()) sheet.frames = Picture::Cache::loadSheet(name_);
    ++sheet.holders;
}

Sheet::~Sheet() {
    --immortal<Picture::Cache>().sheets[name_].holders;
}

}  // namespace engine
