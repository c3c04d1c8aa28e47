/*
 * Builds sliders that work in whole percent over volumes from 0 to 1. Reading a stored volume for
 * a slider's start also makes it the one in memory.
 */
#include "panels/volume_sliders.h"

#include "services/audio_manage.h"

namespace niu {
namespace {

Slider* volumeSlider(float volume, std::function<void(float)> setVolume) {
    // As a float, 53 percent times 100 is just under 53, which would be cut to 52.
    constexpr float kSlack = 0.001f;
    auto* slider = make<Slider>("volum2_n.png", "volum1_n.png", "yn_n.png");
    slider->setPercent(static_cast<int>(volume * 100 + kSlack));
    const auto sliderEvent = [setVolume](int percent) { setVolume(static_cast<float>(percent) / 100); };
    return slider->onChange(sliderEvent);
}

}  // namespace

Slider* musicSlider(std::function<void()> onAudible) {
    return volumeSlider(audioManage::getMusicVolume(), [onAudible](float volume) {
        audioManage::setBackMusicVolume(volume);
        // The volume is set first, so that a callback which starts music through `playMusic`
        // already finds it above zero.
        if (volume > 0) onAudible();
    });
}

Slider* effectSlider() {
    return volumeSlider(audioManage::getEffectVolume(), audioManage::setEffectsVolume);
}

}  // namespace niu
