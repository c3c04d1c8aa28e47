#pragma once

#include <vector>

#include "tools/drive/traffic.h"

namespace drive {

class Driver;

/// Plays a hostile server: hands the client `count` mutated and reordered copies of what it has lately
/// received and of `samples`. At first it spares the messages that send the player away, so that the screen
/// that is open takes most of them; towards the end the monkey joins in.
void wreakHavoc(Driver& driver, const std::vector<Sample>& samples, int64_t count);

}  // namespace drive
