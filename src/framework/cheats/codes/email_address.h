/*
 * Checks the form of an address, not whether it exists.
 */
#pragma once

#include <string_view>

bool IsEmailAddress(std::string_view text);
