#include "app/screen_setup.h"

#include "app/game_system.h"
#include "app/public_data.h"
#include "engine/scene/director.h"

namespace niu {
namespace {

// As wide as the backdrops; a wider window gets black bars.
constexpr float kWidestScreen = 1600;

}  // namespace

void setUpScreen() {
    publicData& state = globals();
    state.designSize = {960, 720};
    state.referenceSize = {1280, 720};
    director().setDesignResolution(state.designSize, kWidestScreen);

    // Rounded to single precision first: that is what puts 16:10 above 1.6.
    const double aspectRatio = visibleSize().width / visibleSize().height;
    state.layoutScale = aspectRatio > 1.7     ? 1.0f
                        : aspectRatio > 1.55  ? 0.9f
                        : aspectRatio >= 1.34 ? 0.8f
                                              : 0.7f;
    state.cardScale = aspectRatio > 1.55 ? 1.0f : 0.9f;
    state.tileScale = aspectRatio >= 1.34 ? 1.0f : 0.8f;
    state.hundredScale = aspectRatio > 1.55 ? 1.3f : 1.1f;
    GameSystem::getInstance()->uiScale = aspectRatio > 1.6 ? 1.0f : aspectRatio >= 1.5 ? 0.9f : 0.8f;
}

}  // namespace niu
