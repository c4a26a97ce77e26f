#pragma once

#include "engine/prelude.h"

// How far below an island's middle the wheel's hub lies.
inline constexpr float kWheelRadius = 560;

// Each world's island, the art on it and its background.
void RegisterIslandTemplates();
