#pragma once

namespace drive {

class Driver;

/// One random tap, drag, key, wait, cut connection or trip to the background.
void monkeyStep(Driver& driver);

}  // namespace drive
