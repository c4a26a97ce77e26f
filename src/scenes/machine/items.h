#pragma once

// The eggs, coins, gems and piñatas that lie in a machine, and their effects.
void RegisterItemTemplates();
