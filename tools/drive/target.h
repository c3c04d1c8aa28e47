#pragma once

#include <optional>
#include <string>

#include "engine/scene/inspector.h"

namespace drive {

/// "X,Y" in design points.
std::optional<engine::Vec2> parsePoint(const std::string& word);

/// Finds what a script names: a picture (`an0_n.png`), a piece of a text in double quotes, or a point.
/// `#2` after it picks the second match in drawing order, and `#-1` the last.
std::optional<engine::Drawn> findTarget(const std::string& word);

/// The word without its double quotes, if it has them.
std::string unquoted(const std::string& word);

}  // namespace drive
