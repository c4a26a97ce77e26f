#pragma once

#include <optional>
#include <string>

// How the rest of the game acts on the claw game. Requests are entities, which the next pass handles.
namespace claw_requests {

// Whether this scene's systems exist yet; a request made before then is never seen.
bool IsListening();

// Drops the machine's items through the floor and spawns fresh ones.
void ResetContent();
// Adds fresh items to the machine, once the tutorial is done.
void SpawnContent();
// Swaps the claw for the one of this template.
void CreatePlayer(std::string templatePath);
// A speech bubble over the claw; nothing while there is no claw.
void FloatingMessage(std::string text, std::optional<float> lifetime = {});
// ResetMinigame on "/GameController" and "/GameMimicController", whichever exist.
void ResetMinigames();

}  // namespace claw_requests
