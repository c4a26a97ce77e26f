#pragma once

// "MiniGame/Claws/hat_NNN": the heroine in each of her hats.
void RegisterClawTemplates();
