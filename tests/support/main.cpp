/*
 * Runs the linked tests with SDL's dummy video and audio drivers, once the asset directory and
 * payload key table are set.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "app/config.h"
#include "engine/storage/assets.h"
#include "net/codec/packet.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::setAssetDirectory(NIUNIU_ASSET_DIR);
    niu::payloadKeyTable = niu::config().payloadKeyTable;
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
