#pragma once

#include <cstdint>

namespace sirrel {

/// Ends whatever ran before, and begins a run as a fresh start of the program would: no scene, all state reset.
void BeginRun(uint64_t seed);
/// Ends every object and resets all state.
void EndRun();
/// Tells the behaviours that the player is closing the game, then ends the run.
void QuitRun();

/// Opens a scene at once, between ticks.
void OpenScene(int index);
/// Moves the whole game on by a sixtieth of a second. It needs no window, GL context or sound device.
void Tick();

}  // namespace sirrel
