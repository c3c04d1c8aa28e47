#pragma once

#include <deque>
#include <optional>
#include <string>

// Music and sound effects, by asset name. Main thread only. Without an open device everything is silent, but
// missing sounds are still recorded.
namespace engine::audio {

/// Opens the sound device, or says why there is none.
std::optional<std::string> open();
void close();

/// Loops the music in place of whatever was playing.
void playMusic(const std::string& name);
void stopMusic();

/// Plays an effect once. Its first use decodes it on another thread, and so starts a frame later.
void playEffect(const std::string& name);

/// Volumes run from 0 to 1, and apply to what is playing too.
void setMusicVolume(float volume);
void setEffectsVolume(float volume);

/// The names of the last sounds asked for, music and effects, oldest first.
const std::deque<std::string>& recent();

}  // namespace engine::audio
