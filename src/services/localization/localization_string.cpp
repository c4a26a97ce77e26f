/*
 * Sets a label's text once, at creation, from texts stored in the component itself, without asking
 * the localization manager. It takes the entry for the device's language or else the first, fills
 * in the game's name, and then applies the replacements.
 */
#include "services/localization/localization_string.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "engine/scene/resources.h"
#include "engine/widgets/label.h"
#include "platform/device_facts.h"
#include "services/startup/basic_setup_data.h"

namespace {

constexpr const char* kGameNameSlot = "{GameName}";

std::string WithGameName(const std::string& text) {
    if (!engine::Contains(text, kGameNameSlot)) return text;
    if (const auto* setup = engine::resources::Load<BasicSetupData>(BasicSetupData::kPath)) {
        return engine::Replace(text, kGameNameSlot, setup->gameName);
    }
    engine::log::Warning(
        "GameNameData not found in Resources/BasicPackage. Please create one using the Brasswick/BasicPackage/Create "
        "Game Name Data menu");
    return engine::Replace(text, kGameNameSlot, platform::Facts().productName);
}

}  // namespace

void LocalizationString::OnCreate() {
    if (!myText) myText = GetNode().Get<engine::Label>();
    if (!myText || mydata.empty()) return;

    // The search skips the first entry, which is the fallback anyway. The check for an empty list
    // above makes this starting point valid.
    const auto own =
        std::ranges::find(mydata.begin() + 1, mydata.end(), platform::Facts().language, &LocalizationData::lang);
    // An empty translation counts as missing, so the default shows instead of a blank label.
    const bool translated = own != mydata.end() && !own->textValue.empty();
    std::string text = WithGameName(translated ? own->textValue : mydata.front().textValue);
    // Replacements run in order, each on the result of the one before: "a" to "b" followed by "b"
    // to "c" turns "a" into "c". They also see the game's name already filled in.
    for (const auto& [before, after] : replaceStrings) text = engine::Replace(text, before, after);
    myText->SetText(std::move(text));
}
