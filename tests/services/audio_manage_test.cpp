/*
 * Checks the volume settings and the choice of sound files against the engine's list of recently
 * played sounds. Setting a volume affects what is played at once, but the getters show it only
 * after saving.
 */
#include "services/audio_manage.h"

#include "engine/audio/audio.h"

namespace niu {
namespace {

using namespace audioManage;

TEST(AudioManage, VolumesAreStoredOnRequestAndZeroPlaysNothing) {
    EXPECT_EQ(getEffectVolume(), 0.6f);
    setEffectsVolume(0);
    EXPECT_EQ(getEffectVolume(), 0.6f);

    setEffectsVolume(0);
    setBackMusicVolume(0.25f);
    saveEffectAndMusicVolume();
    EXPECT_EQ(getEffectVolume(), 0);
    EXPECT_EQ(getMusicVolume(), 0.25f);

    playClick();
    playeBullEffect(7, 1);
    playMusic("heard.mp3");
    // Not saved, and still enough to keep the next piece silent.
    setBackMusicVolume(0);
    playMusic("unheard.mp3");
    EXPECT_THAT(engine::audio::recent(), testing::ElementsAre("heard.mp3"));
}

TEST(AudioManage, EachHandHasItsVoice) {
    // At zero no effect would reach the list that is read below.
    setEffectsVolume(1);
    // In these cases sex 1 gives a man's voice and 2 a woman's, while with 0 it differs from hand
    // to hand. Type 11 falls back to the sound of 0.
    const std::tuple<int, int, const char*> cases[] = {
        {7, 1, "manbull7.mp3"},         {10, 0, "womanbull10.mp3"}, {0, 0, "manbull0.mp3"},
        {11, 2, "womanbull0.mp3"},      {103, 0, "man4bomb.mp3"},   {105, 2, "woman5flowerbull.mp3"},
        {106, 1, "man5littlebull.mp3"},
    };
    for (const auto& [cardType, sex, file] : cases) {
        playeBullEffect(cardType, sex);
        EXPECT_EQ(engine::audio::recent().back(), file);
    }
}

}  // namespace
}  // namespace niu
