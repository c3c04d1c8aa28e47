#pragma once

#include "app/prelude.h"
#include "tools/bench/measure.h"

// A probe measures one thing and reports samples. Each runs in a process of its own, because the client
// launches only once in a process, and takes one argument from the main program.
namespace bench {

using namespace niu;

constexpr float kFrame = 1.0f / 30;

/// Reports so many frames of the running scene before rasterising, and their draw calls and quads.
void reportFrames(int count);

/// 2,000 sprites of one sheet on the move.
void movingSprites(const std::string&);
/// How many frames a scene draws in which nothing moves.
void stillScene(const std::string&);
/// The hundred-player table at its fullest: 2,000 chips, all hands open, and the result panel.
void hundredTable(const std::string&);
/// The whole poll: from the socket through the ring, parser and factory to an observer.
void framesToMessages(const std::string&);
/// Runs the game as `main` does, and reports the clock's time once the lobby is drawn and logged in.
void launch(const std::string& dataFolder);

/// The frames, scene changes and memory of a script that starts on the top lobby.
void walk(const std::string& script);
/// Whole frames against a bare SDL loop, wherever such a script takes a screenshot.
void compare(const std::string& script);
/// Scene changes and memory on so many tours of all the games.
void tour(const std::string& count);

}  // namespace bench
