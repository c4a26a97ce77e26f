#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

#include "engine/core/strings.h"
#include "engine/render/markup.h"
#include "engine/render/screen.h"
#include "foundation/data/dao.h"
#include "foundation/data/rows/machines.h"
#include "foundation/data/rows/tasks.h"
#include "screens/toasts/floating_notify_tasks_behaviour.h"
#include "screens/toasts/floating_notify_worlds_behaviour.h"
#include "services/localization/localization_manager.h"
#include "support/tour.h"
#include "ui/popups/popup_manager.h"

namespace {

std::string WithoutSpaces(std::string_view text) {
    std::string joined(text);
    std::erase(joined, ' ');
    return joined;
}

bool IsKana(char32_t c) {
    return (c >= 0x3041 && c <= 0x30ff && c != 0x30fb) || (c >= 0xff66 && c <= 0xff9f);
}

// With the long-vowel mark, but not the middle dot between two words.
bool IsKatakana(char32_t c) {
    return (c >= 0x30a1 && c <= 0x30ff && c != 0x30fb) || (c >= 0xff66 && c <= 0xff9f);
}

bool EndsSentence(char32_t c) {
    return std::u32string_view(U"。｡！!？?").find(c) != std::u32string_view::npos;
}

// Chinese and Japanese.
bool IsDense(char32_t c) {
    return (c >= 0x3041 && c <= 0x30ff && c != 0x30fb) || (c >= 0x3400 && c <= 0x9fff) || (c >= 0xff66 && c <= 0xff9f);
}

// Of the scripts that are written with spaces between words: Latin, Greek, Cyrillic, Korean.
bool IsSpacedLetter(char32_t c) {
    return (c < 0x80 && std::isalnum(static_cast<int>(c))) || (c >= 0xc0 && c <= 0x52f && c != 0xd7 && c != 0xf7) ||
           (c >= 0x1100 && c <= 0x11ff) || (c >= 0x3130 && c <= 0x318f) || (c >= 0xac00 && c <= 0xd7a3);
}

bool IsClosingMark(char32_t c) {
    return std::u32string_view(U")]｝〕〉》」』】〙〗〟’”｠»、。，．！？）：；%,.:;!?").find(c) !=
           std::u32string_view::npos;
}

// With the signs that go before what they belong to.
bool IsOpeningMark(char32_t c) {
    return std::u32string_view(U"([｛〔〈《「『【〘〖〝‘“｟«（#$£¥＄￥￦").find(c) != std::u32string_view::npos;
}

bool IsThai(char32_t c) {
    return c >= 0xe01 && c <= 0xe5b;
}

// Written without spaces between words.
bool IsUnspaced(char32_t c) {
    return IsDense(c) || IsThai(c);
}

// Of a word, in any script; anything else is a space or a mark.
bool IsWordLetter(char32_t c) {
    return IsSpacedLetter(c) || IsDense(c) || IsThai(c) || (c >= 0xff10 && c <= 0xff19) ||
           (c >= 0xff21 && c <= 0xff3a) || (c >= 0xff41 && c <= 0xff5a);
}

// About how wide a text is drawn, in halves of a Chinese character.
std::size_t Units(std::u32string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::size_t units = 0;
    for (const char32_t c : text) {
        const bool wide = (c >= 0x1100 && c <= 0x115f) || (c >= 0x2e80 && c <= 0xa4cf) ||
                          (c >= 0xac00 && c <= 0xd7a3) || (c >= 0xf900 && c <= 0xfaff) || (c >= 0xff00 && c <= 0xff60);
        const bool thaiMark = c == 0xe31 || (c >= 0xe34 && c <= 0xe3a) || (c >= 0xe47 && c <= 0xe4e);
        units += wide ? 2 : thaiMark ? 0 : 1;
    }
    return units;
}

// Where a Thai, Chinese or Japanese line had better break: after a space or a mark such as "、", or before an
// opening mark or a sign such as "#".
struct Stretches {
    struct Span {
        std::size_t begin, end;
    };

    std::u32string text;
    std::vector<bool> pause;   // Before each letter, and at the end.
    std::vector<Span> joined;  // The last three letters of a sentence, which stay together.

    explicit Stretches(const std::string& drawn) : text(engine::ToCodePoints(drawn)), pause(text.size() + 1, true) {
        std::vector<std::size_t> letters;
        for (std::size_t i = 0; i <= text.size(); ++i) {
            const char32_t c = i < text.size() ? text[i] : '\n';
            // Not at a space between two words of a script written with spaces, as in "100 MB".
            if (i > 0 && i < text.size())
                pause[i] = text[i - 1] == ' '
                               ? i == 1 || !IsSpacedLetter(text[i - 2]) || !IsSpacedLetter(c)
                               : (!IsWordLetter(text[i - 1]) && !IsOpeningMark(text[i - 1])) || IsOpeningMark(c);
            if (IsWordLetter(c)) letters.push_back(i);
            if ((c == '\n' || EndsSentence(c)) && letters.size() > 3 && IsDense(text[letters.back()])) {
                std::size_t begin = letters[letters.size() - 3];
                while (begin > 0 && IsSpacedLetter(text[begin]) && IsSpacedLetter(text[begin - 1])) --begin;
                joined.push_back({begin, c == '\n' ? i : i + 1});
            }
            if (c == '\n') letters.clear();
        }
    }

    // From the pause before `at` to the one after it, within `bounds`.
    Span Around(std::size_t at, Span bounds) const {
        Span span{at, at};
        while (span.begin > bounds.begin && !pause[span.begin]) --span.begin;
        while (span.end < bounds.end && !pause[span.end]) ++span.end;
        return span;
    }

    // With the letters that stay with it.
    std::u32string_view Reach(Span span) const {
        for (bool grew = true; grew;) {
            grew = false;
            for (const Span other : joined) {
                if (other.begin >= span.end || other.end <= span.begin) continue;
                grew = grew || other.begin < span.begin || other.end > span.end;
                span = {std::min(span.begin, other.begin), std::max(span.end, other.end)};
            }
        }
        return std::u32string_view(text).substr(span.begin, span.end - span.begin);
    }
};

// As between two sentences joined the way that languages written with spaces join them.
bool HasSpaceAfterAWideMark(const std::string& text) {
    const std::u32string letters = engine::ToCodePoints(text);
    for (std::size_t i = 0; i + 2 < letters.size(); ++i) {
        if (std::u32string_view(U"。！？、，").find(letters[i]) != std::u32string_view::npos && letters[i + 1] == ' ' &&
            IsDense(letters[i + 2]))
            return true;
    }
    return false;
}

// The texts of the language, as the player should read them, to be told from the spaces that a label draws.
class Cells {
public:
    Cells() {
        const Localization::Column column = Localization::ColumnOf(LocalizationManager::Instance()->language);
        std::map<std::string, std::string> byKey;
        for (const Localization& row : DAO::Data().Internationalization.Localization)
            byKey.try_emplace(engine::ToLower(row.key), row.*column);
        for (auto [key, text] : byKey) {
            const bool takenIn = key == "game_title" || key == "egg_general_singular" || key == "eggs_general_plural";
            if ((key.ends_with("_name") || takenIn) && engine::ToCodePoints(text).size() > 1 &&
                std::ranges::any_of(engine::ToCodePoints(text), IsUnspaced))
                names_.push_back(engine::ToCodePoints(text));
            for (const char* placeholder : {"title", "egg", "eggs", "MACHINE_0002_name", "MACHINE_0003_name"}) {
                const std::string name = placeholder == std::string_view("title")  ? "game_title"
                                         : placeholder == std::string_view("egg")  ? "egg_general_singular"
                                         : placeholder == std::string_view("eggs") ? "eggs_general_plural"
                                                                                   : engine::ToLower(placeholder);
                text = engine::Replace(text, fmt::format("<{}>", placeholder), byKey[name]);
            }
            text = engine::StyledText::Parse(text).text;
            if (engine::Contains(text, "{")) {
                withSlots_.push_back(PiecesOf(text));
            } else {
                whole_[WithoutSpaces(text)].insert(text);
            }
        }
    }

    // Of worlds, toys, hats and the game, in Thai, Chinese or Japanese.
    const std::vector<std::u32string>& Names() const { return names_; }

    bool IsOneOfThem(const std::string& drawn) const {
        const auto found = whole_.find(WithoutSpaces(drawn));
        return found != whole_.end() && found->second.contains(drawn);
    }

    // Whether a label draws its text with the spaces of a cell that it is made from, if it is made from one.
    bool SpacedAsTheirs(const std::string& drawn) const {
        const std::string joined = WithoutSpaces(drawn);
        if (const auto found = whole_.find(joined); found != whole_.end()) return found->second.contains(drawn);
        for (const std::vector<std::string>& pieces : withSlots_) {
            if (const auto spaced = Matching(pieces, drawn)) return *spaced;
        }
        return true;
    }

private:
    static std::vector<std::string> PiecesOf(const std::string& text) {
        std::vector<std::string> pieces;
        std::size_t begin = 0;
        for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', begin)) {
            pieces.push_back(engine::Trim(text.substr(begin, open - begin), " "));
            begin = text.find('}', open) == std::string::npos ? text.size() : text.find('}', open) + 1;
        }
        pieces.push_back(engine::Trim(text.substr(begin), " "));
        return pieces;
    }

    // Empty when the pieces do not make the drawn text, with anything between them; otherwise whether each piece is
    // drawn with its own spaces.
    static std::optional<bool> Matching(const std::vector<std::string>& pieces, const std::string& drawn) {
        std::string joined;
        std::vector<std::size_t> at;  // Of each joined byte, in the drawn text.
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (drawn[i] != ' ') {
                joined += drawn[i];
                at.push_back(i);
            }
        }
        std::size_t from = 0;
        bool spaced = true;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const std::string piece = WithoutSpaces(pieces[i]);
            if (piece.empty()) continue;
            const std::size_t found = i + 1 == pieces.size() && joined.ends_with(piece) ? joined.size() - piece.size()
                                                                                        : joined.find(piece, from);
            if (found == std::string::npos || found < from || (i == 0 && found != 0)) return std::nullopt;
            spaced = spaced && drawn.substr(at[found], at[found + piece.size() - 1] + 1 - at[found]) == pieces[i];
            from = found + piece.size();
        }
        return spaced;
    }

    std::map<std::string, std::set<std::string>> whole_;
    std::vector<std::vector<std::string>> withSlots_;
    std::vector<std::u32string> names_;
};

// With TUMBLETTA_PICTURES set to a folder, a picture of each screen is left there.
class EveryScreenTest : public Tour, public testing::WithParamInterface<const char*> {
protected:
    void LookAt(const std::string& screen) override {
        SCOPED_TRACE(screen);
        for (const std::string& popup : OpenPopups()) popupsSeen.insert(popup);
        for (const drive::ShownText& shown : drive::Texts()) ExpectReadable(shown);
        for (const drive::Control& control : drive::Controls()) {
            constexpr float kFingertip = 43.5f;
            const Vec2 size = control.rect.Size();
            if (std::min(size.x, size.y) < kFingertip) Complain(control.path, "is too small to touch");
        }
        if (const char* folder = std::getenv("TUMBLETTA_PICTURES")) {
            const std::string name = screen.substr(screen.rfind('/') + 1);
            Shot(fmt::format("{}/{}_{:02}_{}.png", folder, options.language, ++pictures_, name));
        }
    }

    void ExpectReadable(const drive::ShownText& shown) {
        constexpr float kSmallestLetters = 13.95f;
        const auto has = [&](std::string_view part) { return engine::Contains(shown.text, part); };
        const std::string text = " \"" + shown.text + "\"";
        if (has("_")) Complain(shown.path, "shows a key:" + text);
        if (has("{") || has("}") || has("<") || has(">")) Complain(shown.path, "shows a placeholder:" + text);
        if (shown.missesGlyphs) Complain(shown.path, "lacks a glyph:" + text);
        if (shown.overflow) Complain(shown.path, "overflows:" + text);
        if (shown.size > 0 && shown.size < kSmallestLetters)
            Complain(shown.path, fmt::format("is drawn at {:.1f} px:{}", shown.size, text));
        if (!Texts().SpacedAsTheirs(shown.text)) Complain(shown.path, "is not spaced as its text:" + text);
        if (HasSpaceAfterAWideMark(shown.text) && !Texts().IsOneOfThem(shown.text))
            Complain(shown.path, "puts a space after a full-width mark:" + text);
        if (const std::string fault = LineBreakFault(shown); !fault.empty()) Complain(shown.path, fault + ":" + text);
        if (const std::string fault = StretchFault(shown); !fault.empty())
            Complain(shown.path, fault + ": " + engine::Join(shown.lines, "/"));
    }

    // A Thai, Chinese or Japanese line breaks inside a stretch between two pauses, or inside a name, only where
    // that is wider than the widest line.
    std::string StretchFault(const drive::ShownText& shown) {
        const Stretches stretches(shown.text);
        const std::u32string& text = stretches.text;
        if (shown.overflow || shown.lines.size() < 2 || std::ranges::none_of(text, IsUnspaced)) return "";
        std::size_t widest = 0;
        for (const std::string& line : shown.lines) widest = std::max(widest, Units(engine::ToCodePoints(line)));
        const auto fits = [&](Stretches::Span span) {
            const std::u32string_view stretch = stretches.Reach(span);
            return Units(stretch) <= widest && std::ranges::any_of(stretch, IsUnspaced);
        };
        std::size_t at = 0;
        for (std::size_t i = 0; i + 1 < shown.lines.size(); ++i) {
            at += engine::ToCodePoints(shown.lines[i]).size();
            if (at < text.size() && text[at] == '\n') {
                ++at;
                continue;
            }
            for (const std::u32string& name : Texts().Names()) {
                for (std::size_t found = text.find(name); found != std::u32string::npos;
                     found = text.find(name, found + 1)) {
                    if (found < at && at < found + name.size() &&
                        fits(stretches.Around(at, {found, found + name.size()})))
                        return "breaks inside a name";
                }
            }
            if (!stretches.pause[at] && fits(stretches.Around(at, {0, text.size()})))
                return "breaks inside a stretch that fits on a line";
        }
        return "";
    }

    // Lines end at a space or where the script allows, none of them holds no more than a kana or two, and none
    // starts with the last one or two letters of a sentence.
    static std::string LineBreakFault(const drive::ShownText& shown) {
        std::size_t next = 0;
        for (std::size_t i = 0; i < shown.lines.size(); ++i) {
            const std::u32string line = engine::ToCodePoints(shown.lines[i]);
            std::u32string letters = line;
            std::erase_if(letters, [](char32_t c) {
                return c == ' ' || c == 0x3000 || IsClosingMark(c) ||
                       std::u32string_view(U"([｛〔〈《「『【〘〖〝‘“｟«（").find(c) != std::u32string_view::npos;
            });
            if (shown.lines.size() > 1 && !letters.empty() && letters.size() <= 2 &&
                std::ranges::all_of(letters, IsKana)) {
                return "leaves a kana alone on a line";
            }
            next += shown.lines[i].size();
            if (i + 1 == shown.lines.size() || line.empty() || shown.text.substr(next, 1) == "\n") {
                next += shown.text.substr(next, 1) == "\n";
                continue;
            }
            const std::u32string following = engine::ToCodePoints(shown.lines[i + 1]);
            const char32_t before = line.back(), after = following.front();
            if (IsClosingMark(after)) return "breaks a line before a closing mark";
            if (IsSpacedLetter(before) && IsSpacedLetter(after)) return "breaks a line inside a word";
            if (IsKatakana(before) && IsKatakana(after)) return "breaks a line inside a katakana word";
            const std::size_t end = std::ranges::find_if(following, EndsSentence) - following.begin();
            if (end > 0 && end <= 2 && end < following.size() && IsDense(before) &&
                std::all_of(following.begin(), following.begin() + end, IsDense)) {
                return "leaves the end of a sentence to the next line";
            }
        }
        return "";
    }

    const Cells& Texts() {
        if (!cells_ || cellsLanguage_ != LocalizationManager::Instance()->language) {
            cells_.emplace();
            cellsLanguage_ = LocalizationManager::Instance()->language;
        }
        return *cells_;
    }

    static float CanvasScale(engine::Node& node) {
        Ref<engine::Node> root = node.Parent();
        while (root && root->Parent()) root = root->Parent();
        return node.ToWorld().Scale().y / (root ? root->ToWorld().Scale().y : 1);
    }

    // Puts each text into the label that would show it.
    void ExpectToFit(const std::string& popup, const std::string& labelName, const std::vector<std::string>& keys) {
        Label& label = *PopupManager::Find(popup)->GetNode().FindDescendant(labelName)->Get<Label>();
        for (const std::string& key : keys) {
            label.SetText(Localize(key));
            ExpectReadable(popup + "/" + labelName, label);
        }
    }

    // Whatever the label holds now, shown or not.
    void ExpectReadable(const std::string& path, Label& label) {
        ExpectReadable({path,
                        label.ShownText(),
                        {},
                        label.Overflows(),
                        label.MissesGlyphs(),
                        label.ShownLines(),
                        label.ShownSize() * CanvasScale(label.GetNode())});
    }

    // Every world and every task, as its toast would tell of it.
    void ExpectToastsToFit() {
        auto& worlds = *engine::scenes::FindFirst<FloatingNotifyWorldsBehaviour>(Search::IncludeInactive);
        for (const ::Machine& world : DAO::Data().Areas.Machine) {
            worlds.Init(world.id, world.toysToUnlockAmount, world.toysToUnlockAmount);
            ExpectReadable("WorldToast/Unlocked " + world.id, *worlds.unlockedText);
        }
        Label& unlocking = *worlds.unlockingContainer->Get<Label>();
        unlocking.SetText(Localize("toast_worlds_progress_label"));
        ExpectReadable("WorldToast/Unlocking", unlocking);

        auto& tasks = *engine::scenes::FindFirst<FloatingNotifyTasksBehaviour>(Search::IncludeInactive);
        for (const ::Task& task : DAO::Data().Tasks.Task) {
            tasks.Init(task);
            ExpectReadable("TaskToast/Title " + task.id, *tasks.taskName);
        }
    }

    std::set<std::string> popupsSeen;

private:
    // Once, however many screens show it.
    void Complain(const std::string& path, const std::string& fault) {
        if (complaints_.insert(path + fault).second) ADD_FAILURE() << path << " " << fault;
    }

    std::set<std::string> complaints_;
    std::optional<Cells> cells_;
    std::string cellsLanguage_;
    int pictures_ = 0;
};

TEST_P(EveryScreenTest, IsReadableAndTouchableIn) {
    options.language = GetParam();
    if (options.language == "German") options.size.y = engine::screen::kMaxHeight;
    VisitAsNewPlayer();
    VisitAsRegular();
    ExpectToastsToFit();  // While the machine's screen, which holds them, is up.
    VisitAsLatecomer();
    EXPECT_EQ(LocalizationManager::Instance()->GetCurrentLanguage(), options.language);
    EXPECT_THAT(popupsSeen, testing::IsSupersetOf({"PopupBoostSystem",
                                                   "PopupBuyCoins",
                                                   "PopupBuySlot",
                                                   "PopupCollectEgg",
                                                   "PopupCollectionContent",
                                                   "PopupCollectionItem",
                                                   "PopupConfirmAdWatch",
                                                   "PopupConfirmBuyHat",
                                                   "PopupDailyChest",
                                                   "PopupDailySpin",
                                                   "PopupDailyTasks",
                                                   "PopupFun",
                                                   "PopupGetCoin",
                                                   "PopupGetGem",
                                                   "PopupGetHat",
                                                   "PopupGetInGameCurrency",
                                                   "PopupGetPuzzle",
                                                   "PopupHatSelector",
                                                   "PopupLanguages",
                                                   "PopupMenu",
                                                   "PopupPasscode",
                                                   "PopupPuzzleGallery",
                                                   "PopupQuitGame",
                                                   "PopupRateUS",
                                                   "PopupResetMachine",
                                                   "PopupSettings",
                                                   "PopupSpeedUpEggHatching",
                                                   "PopupStarterPack",
                                                   "PopupStore",
                                                   "PopupTutorial",
                                                   "PopupUnlockedBoosts",
                                                   "PopupWorldLocked"}));

    std::vector<std::string> names, descriptions;
    for (const Toy& toy : DAO::Data().Items.Toy) {
        names.push_back(toy.name);
        descriptions.push_back(toy.description);
    }
    ExpectToFit("PopupCollectEgg", "Name", names);
    ExpectToFit("PopupCollectEgg", "Description", descriptions);
    ExpectToFit("PopupCollectionItem", "Title", names);
    ExpectToFit("PopupCollectionItem", "Description", descriptions);
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryScreenTest,
                         testing::Values("English", "Spanish", "French", "Portuguese", "Russian", "ChineseSimplified",
                                         "ChineseTraditional", "Japanese", "German", "Italian", "Korean", "Thai",
                                         "Malay"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
