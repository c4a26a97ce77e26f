#pragma once

#include <string>

#include "play/shaken/dice.h"

// What a failing disk or line does: flipped bits, and pieces cut off, zeroed, dropped or repeated.
std::string DamageBytes(std::string bytes, Dice& dice);

// Still JSON, but with a few values missing, doubled, swapped, extreme or of another type. JSON inside a text too.
std::string DamageValues(const std::string& json, Dice& dice);

// Either, but mostly the second, which gets past the parser.
std::string DamageJson(const std::string& json, Dice& dice);

// What the damage was, for the report of a failure.
std::string Difference(const std::string& json, const std::string& damaged);
