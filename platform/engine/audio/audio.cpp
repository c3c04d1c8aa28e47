#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <cstdlib>
#include <future>

#include "engine/core/immortal.h"
#include "engine/core/main_thread.h"
#include "engine/storage/assets.h"

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 32;
constexpr size_t kRecentLength = 64;

using Chunk = std::shared_ptr<Mix_Chunk>;

struct Effect {
    Chunk chunk;  // Null while it is being decoded, and for good when it cannot be.
    std::future<Chunk> decoding;
};

struct Mixer {
    bool open = false;
    float musicVolume = 1;
    float effectsVolume = 1;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
    std::map<std::string, Effect> effects;
    std::deque<std::string> recent;
    std::mutex decoders;  // SDL_mixer sets its decoders up on first use, without a lock of its own.
};

Mixer& mixer() {
    return immortal<Mixer>();
}

int mixerLevel(float volume) {
    return volume > 0 ? static_cast<int>(std::ceil(std::min(volume, 1.0f) * MIX_MAX_VOLUME)) : 0;
}

/// Notes the request, and gives the file when there is one and a device to play it on.
std::optional<std::filesystem::path> request(const std::string& name) {
    auto& names = mixer().recent;
    names.push_back(name);
    if (names.size() > kRecentLength) names.pop_front();
    const auto file = findAsset(name);
    return mixer().open ? file : std::nullopt;
}

void playChunk(const Chunk& chunk) {
    if (!chunk) return;
    // With every channel busy, the oldest sound gives way.
    if (Mix_PlayChannel(-1, chunk.get(), 0) < 0) Mix_PlayChannel(Mix_GroupOldest(-1), chunk.get(), 0);
}

void playDecoded(const std::string& name) {
    const auto found = mixer().effects.find(name);
    if (found == mixer().effects.end() || !found->second.decoding.valid()) return;
    found->second.chunk = found->second.decoding.get();
    playChunk(found->second.chunk);
}

Chunk decodeThenPlay(const std::string& name, const std::filesystem::path& file) {
    const std::lock_guard lock(mixer().decoders);
    Chunk chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    SDL_TLSCleanup();  // SDL keeps an error text for each thread, and frees it only for threads of its own.
    runOnMainThread([name] { playDecoded(name); });
    return chunk;
}

/// Left to itself ALSA prints its faults, eight lines of them where there is no sound card. What
/// matters of them comes back through SDL's error.
void keepQuiet(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

std::optional<std::string> open() {
    if (mixer().open) return std::nullopt;
    snd_lib_error_set_handler(keepQuiet);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        std::string fault = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fault;
    }
    [[maybe_unused]] static const int closesAtExit = std::atexit(close);
    mixer().open = true;
    Mix_AllocateChannels(kEffectChannels);
    setMusicVolume(mixer().musicVolume);
    setEffectsVolume(mixer().effectsVolume);
    return std::nullopt;
}

void close() {
    if (!std::exchange(mixer().open, false)) return;
    mixer().effects.clear();  // Waits for those that are still being decoded.
    mixer().music.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void playMusic(const std::string& name) {
    stopMusic();
    const auto file = request(name);
    if (!file) return;
    // Music is decoded as it plays, so opening it is quick.
    const std::lock_guard lock(mixer().decoders);
    mixer().music.reset(Mix_LoadMUS(file->c_str()));
    if (mixer().music) Mix_PlayMusic(mixer().music.get(), -1);
}

void stopMusic() {
    if (mixer().open) Mix_HaltMusic();
}

void playEffect(const std::string& name) {
    const auto file = request(name);
    if (!file) return;
    const auto [effect, isNew] = mixer().effects.try_emplace(name);
    if (isNew) effect->second.decoding = std::async(std::launch::async, decodeThenPlay, name, *file);
    playChunk(effect->second.chunk);
}

void setMusicVolume(float volume) {
    mixer().musicVolume = volume;
    if (mixer().open) Mix_VolumeMusic(mixerLevel(volume));
}

void setEffectsVolume(float volume) {
    mixer().effectsVolume = volume;
    if (mixer().open) Mix_Volume(-1, mixerLevel(volume));
}

const std::deque<std::string>& recent() {
    return mixer().recent;
}

}  // namespace engine::audio
