#pragma once

#include "engine/prelude.h"
#include "platform/dialogs.h"

// A panel that springs up over everything and takes every touch. Destroying its parent closes it.
Node& OpenSheet(Node& sheets, const std::string& name, Vec2 size);
// What the back key does to a sheet: nothing, or what its last button does, as on a phone that lets it cancel.
enum class BackKey { Ignored, PressesLastButton };

// The buttons along a sheet's bottom, each named after its label without the blanks. Each closes the sheet.
void AddSheetButtons(Node& panel, const std::vector<platform::DialogButton>& buttons, BackKey back = BackKey::Ignored);
inline constexpr float kSheetButtonsHeight = 116;

// As tall as its message needs. The picture is optional.
void ShowDialogSheet(Node& sheets, const std::string& name, const platform::Dialog& dialog, const Sprite& picture,
                     BackKey back = BackKey::Ignored);
