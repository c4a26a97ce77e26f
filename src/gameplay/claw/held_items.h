#pragma once

class Context;

// Lets go of whatever the claw holds. A piñata can then no longer be tapped, and a claw that waited for that moves
// again.
void ReleaseHeldItems(Context& game);
