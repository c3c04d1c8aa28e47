#pragma once

#include <string>

namespace drive {

class Driver;

/// One random tap, drag, key, wait, cut connection or trip to the background.
void monkeyStep(Driver& driver);

/// Finds the way from wherever the monkey left off to a lobby that is logged in and has nothing open, as a
/// player would: by closing, confirming and going back. False when there is none.
bool retreatToLobby(Driver& driver);

/// The class of the running scene's main layer.
std::string sceneName();

}  // namespace drive
