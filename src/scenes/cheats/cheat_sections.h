#pragma once

#include "engine/prelude.h"

// The tools of the cheat popup; each adds one section to `sections`.
void BuildMethodsSection(Node& sections);
void BuildVariablesSection(Node& sections);
void BuildTimeSection(Node& sections);
void BuildSnapshotsSection(Node& sections);
void BuildLinksSection(Node& sections);
