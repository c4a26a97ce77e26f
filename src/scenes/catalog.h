#pragma once

// Registers every scene, template and configuration record of the game under its name or resource path.
void RegisterCatalog();
