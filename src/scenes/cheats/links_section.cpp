/*
 * Adds a section with one card, whose two buttons open the store page and the privacy policy
 * through a shared GoToWebsite component.
 */
#include "framework/cheats/popup/cheats_ui_section.h"
#include "scenes/cheats/cheat_sections.h"
#include "scenes/cheats/tester_parts.h"
#include "ui/links/open_url_behaviour.h"
#include "ui/util/util.h"

using namespace tester;

// The pages that the game links to, opened at once: a tester's profile may be a minor's, whose links first ask.
void BuildLinksSection(Node& sections) {
    constexpr float kInnerWidth = 432;
    // Two buttons and the gap between them fill the inner width exactly.
    constexpr float kHalf = (kInnerWidth - kGap) / 2;
    auto& section = Section<CheatsUISection>(sections, "Links", "Links");
    // Pivot and anchor are both at the top, so the card hangs from the upper edge of the section.
    Node& card = Card(Stack(section.GetNode(), "Cards")
                          .SetPivot(anchor::kTop)
                          .Place({0, 0}, kSectionSize, anchor::kTop)
                          .AddChild("Pages"));
    Caption(Line(card, "Title", 34), "Text", "Open the game's pages without the minor's question", kInnerWidth);
    auto& website = card.Add<GoToWebsite>();
    Node& buttons = Line(card, "Buttons");
    // The address is asked for at the tap, not while the popup is being built.
    Action(buttons, "StorePage", kHalf, theme::Hue::Violet, "Store page").OnClick(website, [&website] {
        website.Go_to_website(Util::GetStoreUrl());
    });
    Action(buttons, "PrivacyPage", kHalf, theme::Hue::Blue, "Privacy policy").OnClick(website, [&website] {
        website.Go_to_website(Util::GetPrivacyPolicyUrl());
    });
}
