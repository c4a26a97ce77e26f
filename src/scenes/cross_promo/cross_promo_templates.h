#pragma once

// Makes the run's CrossPromoManager, with its placements.
void CreateCrossPromo();

// The game's store id, and the template "CrossPromo/Example".
void RegisterCrossPromoResources();
