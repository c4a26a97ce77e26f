/*
 * Builds an on-screen keyboard with a display field and three pages of keys: letters, numbers and
 * symbols. The pages are constant tables; PageBuilder turns each into four lines of buttons, and
 * every button carries a KeyboardButtonKey that knows the keyboard and its own kind. The pages
 * stand in the same place, so the keyboard keeps a separate list of lines for each and one page at
 * a time may show.
 */
#include "scenes/replay/virtual_keyboard.h"

#include "framework/replay/keyboard/keyboard_button_key.h"
#include "scenes/theme/controls.h"

using namespace Brasswick::OrvelFramework::ReplayInputsSystem;
using namespace theme;

namespace {

using Kind = KeyboardButtonKey::Kind;

constexpr Vec2 kKeySize{47, 58};
constexpr float kWideKey = 74;
constexpr float kGap = 3;

struct CommandKey {
    const char* name;
    const char* label;
    Kind kind;
};

constexpr CommandKey kShift{"Shift", "Aa", Kind::Mayus};
constexpr CommandKey kLetters{"Letters", "abc", Kind::Alphabeth};
constexpr CommandKey kNumbers{"Numbers", "123", Kind::Numbers};
constexpr CommandKey kSymbols{"Symbols", "#+=", Kind::Symbols};

struct Page {
    const char* name;
    std::array<std::u32string_view, 3> rows;
    CommandKey thirdRowKey;
    CommandKey lastRowKey;
};

constexpr Page kLetterPage{"Letters", {U"qwertyuiop", U"asdfghjklñ", U"zxcvbnm"}, kShift, kNumbers};
constexpr Page kNumberPage{"Numbers", {U"1234567890", U"-/:;()$&@\"", U".,?!'"}, kSymbols, kLetters};
constexpr Page kSymbolPage{"Symbols", {U"[]{}#%^*+=", U"_\\|~<>€£¥`", U".,?!'"}, kNumbers, kLetters};

class PageBuilder {
public:
    explicit PageBuilder(VirtualKeyBoard& keyboard) : keyboard_(keyboard) {}

    std::vector<Ref<Node>> Build(const Page& page) {
        // The builder is reused for the next page. Lines handed out before were returned as a
        // copy, so clearing does not touch them.
        lines_.clear();
        for (const std::u32string_view row : page.rows) {
            // Compares the text, not the position, so a page's first two rows must differ from its
            // third.
            const bool isThird = row == page.rows.back();
            BeginLine(page);
            if (isThird) Add(page.thirdRowKey);
            for (const char32_t character : row) Add(character);
            if (isThird) AddIcon("Backspace", "Icons/arrow_left", Kind::Backspace);
        }
        BeginLine(page);
        Add(page.lastRowKey);
        AddIcon("Hide", "Icons/arrow_down", Kind::Hide);
        // Widths of 74, 74, 236 and 104 with three gaps of 3 make 497, the same as ten character
        // keys of 47 with nine gaps.
        Add({"Space", "space", Kind::Space}, 236, Hue::Cream);
        Add({"Enter", "Enter", Kind::Enter}, 104, Hue::Green);
        return lines_;
    }

private:
    void BeginLine(const Page& page) {
        constexpr float kFirstLine = 122;
        // Lines are 58 + 6 = 64 apart, so a page's four centres lie at 122, 186, 250 and 314 in a
        // card 370 high.
        const float down = kFirstLine + static_cast<float>(lines_.size()) * (kKeySize.y + 2 * kGap);
        const std::string name = fmt::format("{}Line{}", page.name, lines_.size() + 1);
        lines_.emplace_back(Row(keyboard_.GetNode(), name, At::Top(down, {500, kKeySize.y}), kGap));
    }

    void Add(char32_t character) {
        // The range check comes first because isalnum is undefined for values beyond unsigned
        // char, such as the euro sign. Letters and digits keep a readable name, Char_q; others use
        // their code, so ñ becomes Char_U00F1 and the minus Char_U002D.
        const bool plain = character < 0x80 && std::isalnum(static_cast<int>(character));
        const std::string name = plain ? fmt::format("Char_{}", static_cast<char>(character))
                                       : fmt::format("Char_U{:04X}", static_cast<unsigned>(character));
        const ButtonParts key = PillButton(*lines_.back(), name, {}, {.size = kKeySize}, Hue::Cream);
        // Keys such as < must show as they are, not be read as the start of a tag.
        key.label->style.markup = false;
        key.node.Add<KeyboardButtonKey>(keyboard_, Kind::Char, character);
    }

    void Add(const CommandKey& key, float width = kWideKey, Hue hue = Hue::Blue) {
        PillButton(*lines_.back(), key.name, Plain(key.label), At::Sized(width, kKeySize.y), hue)
            .node.Add<KeyboardButtonKey>(keyboard_, key.kind);
    }

    void AddIcon(const char* name, Sprite icon, Kind kind) {
        IconButton(*lines_.back(), name, std::move(icon), At::Sized(kWideKey, kKeySize.y))
            .node.Add<KeyboardButtonKey>(keyboard_, kind);
    }

    VirtualKeyBoard& keyboard_;
    std::vector<Ref<Node>> lines_;
};

}  // namespace

VirtualKeyBoard& BuildVirtualKeyboard(Node& canvas) {
    Node& backdrop = Shade(canvas, "Backdrop", 0.4f);
    auto& keyboard = Card(canvas, "VirtualKeyboard", At::Bottom(190, {532, 370})).Add<VirtualKeyBoard>();
    keyboard.BackgroundPanel = backdrop;
    keyboard.InputFieldDisplay = Field(keyboard.GetNode(), "Display", {}, At::Top(48, {496, 56}));
    keyboard.InputFieldDisplay->holdSoftKeyboard = true;

    PageBuilder pages(keyboard);
    keyboard.AlphabeticLines = pages.Build(kLetterPage);
    keyboard.NumericLines = pages.Build(kNumberPage);
    keyboard.SymbolsLines = pages.Build(kSymbolPage);
    // Runs after all three lists are set, so that it works on complete pages.
    keyboard.EnableAlphabetic();
    return keyboard;
}
