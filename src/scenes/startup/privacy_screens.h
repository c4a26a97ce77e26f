#pragma once

#include "engine/prelude.h"

// Both start hidden.
void BuildPrivacyNotice(Node& root);
void BuildAgeGate(Node& root);
