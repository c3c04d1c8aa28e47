#pragma once

#include <json/value.h>

#include <string>

namespace engine {

/// A property list from the assets as a JSON value, to be read with the helpers of json.h; null when it is
/// missing or malformed.
Json::Value loadPlist(const std::string& name);

}  // namespace engine
