#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

using Words = std::vector<std::string>;
using Values = std::map<std::string, std::string>;

// The first thing that went wrong in a piece of work. Later faults usually follow from it and are dropped.
class Fault {
public:
    void set(const std::string& message) {
        if (message_.empty()) message_ = message;
    }
    explicit operator bool() const { return !message_.empty(); }
    const std::string& message() const { return message_; }

private:
    std::string message_;
};

// Owns an object of a C library: Owned<cairo_t, cairo_destroy>.
template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};
template <typename T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

Words split(const std::string& text, char separator);
Words characters(const std::string& utf8);
std::string escapeXml(const std::string& text);
std::optional<double> parseNumber(const std::string& text);
double toNumber(const std::string& text, Fault& fault);
std::string formatNumber(double value);
std::string digest(const std::string& bytes);

std::optional<std::string> readFile(const fs::path& path);
// Readers see the old file or the new one, never a part.
void writeFile(const fs::path& path, const std::string& bytes, Fault& fault);

}  // namespace bake
