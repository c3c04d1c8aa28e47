/*
 * Lays out one row for music and one for effects, each a name with its slider, and saves both
 * volumes as the popup leaves the scene.
 */
#include "panels/audio_setting.h"

#include "panels/volume_sliders.h"
#include "services/audio_manage.h"

namespace niu {
namespace {

Sprite* volumeRow(std::string_view name, Slider* slider) {
    Sprite* well = sprite("dlu9_n.png");
    place(well, label(name, 30, kHintColor), Anchor::Left, {20, 0});
    place(well, slider, Anchor::Right, {-40, 0});
    return well;
}

// Music that was asked for at volume 0 never started.
void restartTableMusic() {
    audioManage::stopMusic();
    audioManage::playMusic("backmusic.mp3");
}

}  // namespace

audioSetting::audioSetting() {
    initWithBlack();
    Sprite* panel = addPanel("room250_n.png", withClick(close));
    // The column is 50 shorter than the panel and stands at its bottom, which keeps the rows out
    // of the top strip.
    LinearBox* rows = place(panel, column(panel->size() - Size{0, 50}), Anchor::Bottom);
    rows->append(volumeRow("音乐", musicSlider(restartTableMusic)), {.bottom = 10});
    rows->append(volumeRow("音效", effectSlider()));
}

void audioSetting::onExit() {
    audioManage::saveEffectAndMusicVolume();
}

}  // namespace niu
