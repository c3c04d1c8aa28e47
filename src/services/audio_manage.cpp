/*
 * Keeps both volumes in memory and lets them decide whether a sound is started at all. They are
 * zero until a getter or setter runs, so nothing plays before that. A getter reloads its volume
 * from the settings without passing it to the engine, and overwrites a change that has not been
 * saved; the setters update memory and engine together.
 */
#include "services/audio_manage.h"

#include "app/userdata.h"
#include "engine/audio/audio.h"
#include "engine/storage/settings.h"

namespace niu::audioManage {
namespace {

constexpr const char* kEffectVolumeKey = "musiceffectvolume";
constexpr const char* kMusicVolumeKey = "backmusicvolume";
constexpr float kDefaultVolume = 0.6f;

enum VoicedHand { kBullOne = 1, kBullBull = 10, kBomb = 103, kFiveFlower = 105, kFiveSmall = 106 };

float storedVolume(const char* key) {
    // A stored value outside the range moves to its nearer end: 1.7 gives 1, and -0.2 gives 0.
    return std::clamp(settings().getFloat(key, kDefaultVolume), 0.0f, 1.0f);
}

std::string handVoice(int cardType, int sex) {
    // A player of unknown sex calls a bull in the woman's voice, and every other hand in the man's.
    if (cardType >= kBullOne && cardType <= kBullBull)
        return formatted(sex == kMale ? "manbull%d.mp3" : "womanbull%d.mp3", cardType);
    const bool woman = sex == kFemale;
    switch (cardType) {
        case kBomb: return woman ? "woman4bomb.mp3" : "man4bomb.mp3";
        case kFiveFlower: return woman ? "woman5flowerbull.mp3" : "man5flowerbull.mp3";
        case kFiveSmall: return woman ? "woman5littlebull.mp3" : "man5littlebull.mp3";
        // Type 0 ends here, and so does a type without a case, such as 11 or 104.
        default: return woman ? "womanbull0.mp3" : "manbull0.mp3";
    }
}

}  // namespace

float getEffectVolume() {
    return effectVolume = storedVolume(kEffectVolumeKey);
}

float getMusicVolume() {
    return musicVolume = storedVolume(kMusicVolumeKey);
}

void setEffectsVolume(float volume) {
    effectVolume = volume;
    audio::setEffectsVolume(volume);
}

void setBackMusicVolume(float volume) {
    musicVolume = volume;
    audio::setMusicVolume(volume);
}

void saveEffectAndMusicVolume() {
    settings().set(kMusicVolumeKey, musicVolume);
    settings().set(kEffectVolumeKey, effectVolume);
}

void playMusic(const std::string& file) {
    if (musicVolume > 0) audio::playMusic(file);
}

void stopMusic() {
    audio::stopMusic();
}

void setAudio(const std::string& file) {
    if (effectVolume > 0) audio::playEffect(file);
}

void playEffect(const std::string& file) {
    setAudio(file);
}

void playeBullEffect(int cardType, int sex) {
    setAudio(handVoice(cardType, sex));
}

}  // namespace niu::audioManage

void niu::playClick() {
    audioManage::playEffect("click.mp3");
}

// The returned function owns the action and can run many times. An empty action still clicks, then
// throws `std::bad_function_call`.
std::function<void()> niu::withClick(std::function<void()> action) {
    return [action = std::move(action)] {
        playClick();
        action();
    };
}
