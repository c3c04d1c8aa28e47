#pragma once

#include <cstdlib>

#include "tools/drive/driver.h"

namespace test {

/// The launched client, which has joined its folders to one another, and its practice server.
inline drive::Driver& runningClient() {
    static drive::Driver driver;
    static bool started = false;
    if (!std::exchange(started, true)) {
        setenv("all_proxy", "http://127.0.0.1:9", 1);  // Made-up addresses must not reach the network.
        if (driver.start({})) std::abort();
    }
    return driver;
}

}  // namespace test
