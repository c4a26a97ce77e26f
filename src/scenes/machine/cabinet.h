#pragma once

// "Machine_000N/Background" and "Machine_000N/ClawMachine", for each world.
void RegisterCabinetTemplates();
