/*
 * Fills a label with the trimmed GameVersion text and the platform's name.
 */
#include "services/startup/version_to_text.h"

#include "engine/core/strings.h"
#include "engine/scene/resources.h"
#include "foundation/utils/utils.h"

std::string Fen7Version::version() {
    // Without the resource the version is empty, and the label shows only the dash and the
    // platform.
    return engine::Trim(engine::resources::Text("GameVersion").value_or(""));
}

void VersionToText::OnStart() {
    const Ref<Label> label = GetNode().Get<Label>();
    if (!label) return engine::log::Warning("No text field to show version number.");
    label->SetText(Fen7Version::version() + " - " + Utils::GetPlatformName());
}
