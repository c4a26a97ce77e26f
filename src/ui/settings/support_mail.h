#pragma once

#include <string>

// Minors write to an address of their own.
std::string SupportAddress();
// The "mailto:" link of a draft that tells support about this device.
std::string SupportMailLink();
