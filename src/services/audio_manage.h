#pragma once

#include <functional>
#include <string>

/// The game's sound: the player's two volumes, from 0 to 1, and playing only while they are above zero.
namespace niu::audioManage {

inline float effectVolume = 0;
inline float musicVolume = 0;

// These read the stored volume, and make it the one in memory.
float getEffectVolume();
float getMusicVolume();

// These change what is heard; nothing is stored until `saveEffectAndMusicVolume`.
void setEffectsVolume(float volume);
void setBackMusicVolume(float volume);
void saveEffectAndMusicVolume();

/// Loops the music. Asked for at volume 0, it does not start when the volume rises.
void playMusic(const std::string& file);
void stopMusic();

/// Two names for playing an effect once.
void setAudio(const std::string& file);
void playEffect(const std::string& file);

/// Announces a hand type in the voice of that sex.
void playeBullEffect(int cardType, int sex);

}  // namespace niu::audioManage

namespace niu {

/// The sound of a button.
void playClick();
/// The action, after the sound of a button.
std::function<void()> withClick(std::function<void()> action);

}  // namespace niu
