/*
 * Drives the audio module through real SDL_mixer calls, first with a driver name that cannot be
 * opened and then with an open device and files in a temporary directory. Effects are decoded in
 * the background and start once their results are taken on the main thread, so the second test has
 * to wait before it can count channels.
 */
#include "engine/audio/audio.h"

#include <SDL2/SDL_mixer.h>

#include "engine/core/main_thread.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "tests/support/errands.h"
#include "tests/support/temp_directory.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

/// Eight seconds of 8-bit mono silence.
std::string wave() {
    // The s suffix keeps the zero bytes; a plain literal would end at the first of them.
    return "RIFF\x24\0\1\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\0\0\1\0"s +
           std::string(0x10000, '\x80');
}

TEST(Audio, WithoutADeviceItIsSilentButRecordsWhatIsMissing) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_THAT(audio::open(), testing::Optional(testing::HasSubstr("none-such")));
    audio::playMusic("no-music.mp3");
    audio::playEffect("no-effect.mp3");
    EXPECT_THAT(audio::recent(), ElementsAre("no-music.mp3", "no-effect.mp3"));
    EXPECT_THAT(missingAssets(), ElementsAre("no-effect.mp3", "no-music.mp3"));
}

TEST(Audio, PlaysMusicAndOverlappingEffectsAtTheirVolumes) {
    const test::TempDirectory assets;
    setAssetDirectory(assets.path());
    for (const char* name : {"a.wav", "b.wav"}) writeFile(assets / name, wave());
    writeFile(assets / "damaged.wav", "RIFF");
    audio::setEffectsVolume(0.5f);
    ASSERT_EQ(audio::open(), std::nullopt);

    audio::playEffect("damaged.wav");
    audio::playEffect("a.wav");
    ASSERT_TRUE(test::takeResultsUntil([] { return Mix_Playing(-1) != 0; }, std::chrono::seconds(10)))
        << "a.wav was not decoded and playing within 10 s";
    for (int i = 0; i < 19; ++i) audio::playEffect("a.wav");
    EXPECT_EQ(Mix_Playing(-1), 20);
    // Channels count from 0, so this is the twentieth effect; a volume of -1 only asks for the
    // current one.
    EXPECT_EQ(Mix_Volume(19, -1), MIX_MAX_VOLUME / 2);

    audio::playMusic("a.wav");
    EXPECT_TRUE(Mix_PlayingMusic());
    audio::stopMusic();
    EXPECT_FALSE(Mix_PlayingMusic());

    audio::playEffect("b.wav");
    audio::close();  // While that one is being decoded.
    // Runs what the decoding may have queued, now that the audio is closed.
    drainMainThreadQueue();
}

}  // namespace
}  // namespace engine
