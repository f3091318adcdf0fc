#pragma once

#include <optional>

#include "playtest/bot/bot.h"

namespace sirrel {

// The bot's ways between the levels, by fingers alone.

/// Starts the program anew and taps through the film, until the menu or a level is open.
void LaunchGame(Bot& bot);
/// From the menu, or the loading scene before it.
void StartLevel(Bot& bot, int level);
/// Plays the open level until the menu is back, or only until that many more torches are lit.
void PlayLevel(Bot& bot, std::optional<int> untilTorches = {});
/// Fills in the menu's form and has the certificate drawn.
void AskForCertificate(Bot& bot);
/// From wherever the game is, by the pause menu if need be. Throws a `Fault` if there is no way.
void ReturnToMenu(Bot& bot);
/// Opens a level as the menu does, and if `--from-torch` is given plays to that torch and relaunches.
void EnterLevel(Bot& bot, int level);

}  // namespace sirrel
