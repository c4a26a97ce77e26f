/*
 * Tours the game in each supported language and checks that every text met can be read and every
 * control is large enough to touch. The tour hands each screen to LookAt, which passes its texts
 * to ExpectReadable, where they are compared with Cells, the texts that the data holds for the
 * current language. Texts that the tour may not come upon, such as each hat's hint or toy's
 * description, are put into their labels by the methods that expect them to fit, and go through
 * the same checks. Faults end in Complain, which reports each one once and lets the tour go on.
 */
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "engine/core/strings.h"
#include "engine/render/markup.h"
#include "engine/render/screen.h"
#include "foundation/data/dao.h"
#include "foundation/data/rows/machines.h"
#include "foundation/data/rows/tasks.h"
#include "gameplay/views/floating_message_behaviour.h"
#include "screens/hats/popup_hat_selector_controller.h"
#include "screens/toasts/floating_notify_tasks_behaviour.h"
#include "screens/toasts/floating_notify_worlds_behaviour.h"
#include "services/localization/localization_manager.h"
#include "support/line_breaks.h"
#include "support/tour.h"
#include "ui/popups/popup_manager.h"
#include "ui/util/util.h"

namespace {

// Takes out plain spaces alone; line breaks and other blanks stay. Texts that differ just in
// spacing get the same result, which makes it a key for finding a cell whatever spaces a label
// draws.
std::string WithoutSpaces(std::string_view text) {
    std::string joined(text);
    std::erase(joined, ' ');
    return joined;
}

// The texts of the language, as the player should read them, to be told from the spaces that a label draws.
class Cells {
public:
    // Reads the language once, here, so an object serves that language only and has to be built
    // anew after a change.
    Cells() {
        const std::string& language = LocalizationManager::Instance()->language;
        for (const WholeWord& row : DAO::Data().Internationalization.WholeWord) {
            if (row.language == language) wholeWords_.push_back(engine::ToCodePoints(row.word));
        }
        const Localization::Column column = Localization::ColumnOf(language);
        std::map<std::string, std::string> byKey;
        // Keys are looked up in lower case. Where two rows share a key, the first one counts,
        // since try_emplace leaves an entry that is already there.
        for (const Localization& row : DAO::Data().Internationalization.Localization)
            byKey.try_emplace(engine::ToLower(row.key), row.*column);
        // Key and text are copies, so the replacements below change neither byKey nor what later
        // rows take from it.
        for (auto [key, text] : byKey) {
            const bool takenIn = key == "game_title" || key == "egg_general_singular" || key == "eggs_general_plural";
            // A name of a single character cannot be broken inside, and one with no character of
            // an unspaced script is left out too.
            if ((key.ends_with("_name") || takenIn) && engine::ToCodePoints(text).size() > 1 &&
                std::ranges::any_of(engine::ToCodePoints(text), line_breaks::IsUnspaced))
                names_.push_back(engine::ToCodePoints(text));
            for (const char* placeholder : {"title", "egg", "eggs", "MACHINE_0002_name", "MACHINE_0003_name",
                                            "MACHINE_0004_name", "MACHINE_0005_name"}) {
                // A placeholder's spelling is not always its key: <eggs> stands for
                // eggs_general_plural, and <MACHINE_0002_name> for machine_0002_name.
                const std::string name = placeholder == std::string_view("title")  ? "game_title"
                                         : placeholder == std::string_view("egg")  ? "egg_general_singular"
                                         : placeholder == std::string_view("eggs") ? "eggs_general_plural"
                                                                                   : engine::ToLower(placeholder);
                // Looking up a name with no row adds an empty one to byKey in the middle of the
                // loop over it. That is allowed for a std::map, whose iterators outlast an
                // insertion.
                text = engine::Replace(text, fmt::format("<{}>", placeholder), byKey[name]);
            }
            // A label draws its text without the markup, so the markup has to go before the two
            // can be compared.
            text = engine::StyledText::Parse(text).text;
            // What fills a slot is known only in play, so of such a text just the fixed pieces
            // around the slots can be kept.
            if (engine::Contains(text, "{")) {
                withSlots_.push_back(PiecesOf(text));
            } else {
                // A set, because two cells may differ in nothing but spaces: "A B" and "AB" both
                // lie under "AB", and a label may draw either.
                whole_[WithoutSpaces(text)].insert(text);
            }
        }
    }

    // Of worlds, toys, hats and the game, in Thai, Chinese or Japanese.
    const std::vector<std::u32string>& Names() const { return names_; }
    // That a line must not break inside, where the dictionary would.
    const std::vector<std::u32string>& WholeWords() const { return wholeWords_; }

    // Stricter than SpacedAsTheirs: a text that no cell holds gives false here and true there.
    bool IsOneOfThem(const std::string& drawn) const {
        const auto found = whole_.find(WithoutSpaces(drawn));
        return found != whole_.end() && found->second.contains(drawn);
    }

    // Whether a label draws its text with the spaces of a cell that it is made from, if it is made from one.
    bool SpacedAsTheirs(const std::string& drawn) const {
        const std::string joined = WithoutSpaces(drawn);
        // A whole cell goes before any pattern. If the letters are known, the spacing must be that
        // of one of the cells that have them, and no pattern is tried.
        if (const auto found = whole_.find(joined); found != whole_.end()) return found->second.contains(drawn);
        for (const std::vector<std::string>& pieces : withSlots_) {
            if (const auto spaced = Matching(pieces, drawn)) return *spaced;
        }
        // Not made from any cell, such as a bare number, so there is no spacing to hold it to.
        return true;
    }

private:
    // "Get {0} coins" gives "Get" and "coins"; "{0} coins" gives "" and "coins". There is always
    // one piece more than there are slots, so an empty first piece says that the text begins with
    // a slot. Spaces beside a slot are trimmed and so are not judged. A brace that is never closed
    // takes the rest of the text into its slot.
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
        // The search runs on the text without spaces, so that wrong spacing cannot hide a piece.
        // The offsets then lead back to the drawn text, where the spaces are judged.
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
            // Nothing to find, and the index of the last byte below needs a piece of at least one.
            if (piece.empty()) continue;
            // The last piece is looked for at the very end first, since the slot's value may
            // contain it too: for "{0}s" and "boss" the piece is the s at 3, not the one at 2.
            const std::size_t found = i + 1 == pieces.size() && joined.ends_with(piece) ? joined.size() - piece.size()
                                                                                        : joined.find(piece, from);
            // A piece may not begin before the previous one ended, which the search from the end
            // could bring about: "ab" and "b" do not make "ab". The first piece must open the
            // text, unless it was empty and skipped.
            if (found == std::string::npos || found < from || (i == 0 && found != 0)) return std::nullopt;
            // Cuts the drawn text from the piece's first byte to its last, with the spaces
            // between. For the piece "you won" and the drawn "youwon 5" the cut is "youwon", so
            // the text matches but is spaced wrongly.
            spaced = spaced && drawn.substr(at[found], at[found + piece.size() - 1] + 1 - at[found]) == pieces[i];
            from = found + piece.size();
        }
        return spaced;
    }

    // From a text without its spaces to every spacing of it that the cells hold.
    std::map<std::string, std::set<std::string>> whole_;
    // For each cell with slots, its fixed pieces in order.
    std::vector<std::vector<std::string>> withSlots_;
    std::vector<std::u32string> names_, wholeWords_;
};

// With TUMBLETTA_PICTURES set to a folder, a picture of each screen is left there. With TUMBLETTA_LINE_BREAKS set to a
// folder, every line break drawn in Chinese, Japanese or Thai is listed there once, for a reader to judge.
class EveryScreenTest : public Tour, public testing::WithParamInterface<const char*> {
protected:
    // The order matters on the hat shelf: its labels are filled with every hat's texts and put
    // back before the controls are measured and the picture is taken.
    void LookAt(const std::string& screen) override {
        SCOPED_TRACE(screen);
        for (const std::string& popup : OpenPopups()) popupsSeen.insert(popup);
        for (const drive::ShownText& shown : drive::Texts()) ExpectReadable(shown);
        // Needs the real shelf on screen, so it waits for the first visit to it and is then done
        // once for the whole test.
        if (const auto shelf = engine::scenes::FindFirst<PopupHatSelectorController>(); shelf && !hatsSeen_) {
            ExpectHatsToFit(*shelf);
            hatsSeen_ = true;
        }
        for (const drive::Control& control : drive::Controls()) {
            constexpr float kFingertip = 43.5f;
            const Vec2 size = control.rect.Size();
            // The shorter side decides: a control of 200 by 40 is still too small.
            if (std::min(size.x, size.y) < kFingertip) Complain(control.path, "is too small to touch");
        }
        if (const char* folder = std::getenv("TUMBLETTA_PICTURES")) {
            // With no slash in the name, rfind gives npos, and adding 1 wraps it round to 0, so
            // the whole name is kept.
            const std::string name = screen.substr(screen.rfind('/') + 1);
            Shot(fmt::format("{}/{}_{:02}_{}.png", folder, options.language, ++pictures_, name));
        }
    }

    // The one gate for all texts, from the tour or put into a label by hand. Each check stands
    // alone, so one text can bring several complaints.
    void ExpectReadable(const drive::ShownText& shown) {
        constexpr float kSmallestLetters = 13.95f;
        const auto has = [&](std::string_view part) { return engine::Contains(shown.text, part); };
        const std::string text = " \"" + shown.text + "\"";
        // Keys are written with underscores, so one on screen is taken for a key that was never
        // turned into its text. No text meant for the player may therefore contain one.
        if (has("_")) Complain(shown.path, "shows a key:" + text);
        if (has("{") || has("}") || has("<") || has(">")) Complain(shown.path, "shows a placeholder:" + text);
        if (shown.missesGlyphs) Complain(shown.path, "lacks a glyph:" + text);
        if (shown.overflow) Complain(shown.path, "overflows:" + text);
        // A size of 0 is passed over and not held to be too small.
        if (shown.size > 0 && shown.size < kSmallestLetters)
            Complain(shown.path, fmt::format("is drawn at {:.1f} px:{}", shown.size, text));
        if (!Texts().SpacedAsTheirs(shown.text)) Complain(shown.path, "is not spaced as its text:" + text);
        // A cell that has such a space itself is let through; the complaint is for spaces that
        // came in on the way to the label.
        if (line_breaks::HasSpaceAfterAWideMark(shown.text) && !Texts().IsOneOfThem(shown.text))
            Complain(shown.path, "puts a space after a full-width mark:" + text);
        if (const std::string fault = line_breaks::LineBreakFault(shown); !fault.empty())
            Complain(shown.path, fault + ":" + text);
        if (const std::string fault = line_breaks::StretchFault(shown, Texts().Names()); !fault.empty())
            Complain(shown.path, fault + ": " + engine::Join(shown.lines, "/"));
        if (const std::string fault = line_breaks::WordFault(shown, Texts().WholeWords()); !fault.empty())
            Complain(shown.path, fault + ": " + engine::Join(shown.lines, "/"));
        // Unlike the checks above, this one goes through an object that lasts the whole test, so
        // texts from earlier screens can bear on the answer.
        if (const std::string fault = nameBreaks_.Note(shown, Texts().Names()); !fault.empty())
            Complain(shown.path, fault);
        if (const char* folder = std::getenv("TUMBLETTA_LINE_BREAKS")) ListBreaks(folder, shown);
    }

    // A row for each break: where, at what size, and the line on each side of it.
    void ListBreaks(const std::string& folder, const drive::ShownText& shown) {
        static const std::set<std::string> kUnspaced{"ChineseSimplified", "ChineseTraditional", "Japanese", "Thai"};
        if (!kUnspaced.contains(options.language) || shown.lines.size() < 2 ||
            std::ranges::none_of(engine::ToCodePoints(shown.text), line_breaks::IsUnspaced))
            return;
        // Opened at the first break worth listing, so a language without any leaves no file.
        // Opening empties a file left by an earlier run.
        if (!breaks_.is_open()) breaks_.open(fmt::format("{}/{}.tsv", folder, options.language));
        // Relies on the lines holding all of the text's bytes in order, except the line feeds. For
        // "abc\ndef" drawn as two lines, the offset is 3 after the first; the line feed there
        // moves it to 4, and the break is not listed, as the text asked for it.
        std::size_t at = 0;  // In bytes, after each line.
        for (std::size_t i = 0; i + 1 < shown.lines.size(); ++i) {
            at += shown.lines[i].size();
            if (shown.text.substr(at, 1) == "\n") {
                ++at;
                continue;
            }
            // The key is the text and the offset, not the label, so the same break in another
            // label or at another size adds no row.
            if (!breaksListed_.insert(fmt::format("{}\n{}", shown.text, at)).second) continue;
            breaks_ << fmt::format("{}\t{:.1f}\t{}\t{}\n", shown.path, shown.size, shown.lines[i], shown.lines[i + 1]);
        }
    }

    // Built on first use, and again whenever the game's language has changed. Building anew
    // destroys the old object, so references to its names or words must not be kept from one call
    // to the next.
    const Cells& Texts() {
        if (!cells_ || cellsLanguage_ != LocalizationManager::Instance()->language) {
            cells_.emplace();
            cellsLanguage_ = LocalizationManager::Instance()->language;
        }
        return *cells_;
    }

    // The node's scale as measured from its topmost ancestor, which takes the root's own scale
    // out: 3 under a root of 2 gives 1.5. A node without a parent is divided by 1.
    static float CanvasScale(engine::Node& node) {
        Ref<engine::Node> root = node.Parent();
        while (root && root->Parent()) root = root->Parent();
        return node.ToWorld().Scale().y / (root ? root->ToWorld().Scale().y : 1);
    }

    // Puts each text into the label that would show it.
    void ExpectToFit(const std::string& popup, const std::string& labelName, const std::vector<std::string>& keys) {
        // The popup and a label of that name inside it have to exist. The label keeps the last
        // text put into it.
        Label& label = *PopupManager::Find(popup)->GetNode().FindDescendant(labelName)->Get<Label>();
        for (const std::string& key : keys) {
            label.SetText(Localize(key));
            ExpectReadable(popup + "/" + labelName, label);
        }
    }

    // Whatever the label holds now, shown or not.
    void ExpectReadable(const std::string& path, Label& label) {
        // Builds by hand the record that the tour gets for a visible text. The size is multiplied
        // by the canvas scale so that the limit for small letters applies to a label scaled by its
        // parents as well.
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
        // Toasts are inactive except while they tell of something, and a plain search would pass
        // them by.
        auto& worlds = *engine::scenes::FindFirst<FloatingNotifyWorldsBehaviour>(Search::IncludeInactive);
        for (const ::Machine& world : DAO::Data().Areas.Machine) {
            // The amount reached equals the amount needed, which puts the toast in its unlocked
            // state, with the label checked next filled in.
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

    // Each of her lines, in the bubble that says it, whether or not the tour hears her say it; but for one that the
    // tutorial no longer says.
    void ExpectBubblesToFit() {
        // An empty line brings the bubble up, and 0.3 seconds let it appear. The search below does
        // not ask for inactive objects, so the bubble has to be there first.
        Util::TumblettSpeak("", 1);
        Step(0.3);
        Label& label = *engine::scenes::FindFirst<FloatingMessageBehaviour>()->_text;
        for (const Localization& row : DAO::Data().Internationalization.Localization) {
            if ((row.key.starts_with("tutorial_tumblett_") || row.key.starts_with("tumblett_speak_") ||
                 row.key == "tutorial_reset_machine_before_cleaning_content") &&
                row.key != "tutorial_tumblett_grab_a_coin") {
                label.SetText(Localize(row.key));
                ExpectReadable("Bubble/" + row.key, label);
            }
        }
    }

    // Every hat's description and hint, in the labels that show them, though the tour tries on only a few.
    void ExpectHatsToFit(PopupHatSelectorController& shelf) {
        Label& description = *shelf.hatDescription;
        Label& hint = *shelf.unlockHintText;
        // Copies, since the labels are about to be overwritten and the tour still needs the screen
        // as it was.
        const std::string shownDescription = description.Text(), shownHint = hint.Text();
        for (const Hat& hat : DAO::Data().Items.Hat) {
            description.SetText(Localize(hat.description));
            ExpectReadable("PopupHatSelector/Description " + hat.id, description);
            // Some hats have no hint, and an empty key has no text to check.
            if (hat.howToUnlock.empty()) continue;
            hint.SetText(Localize(hat.howToUnlock));
            ExpectReadable("PopupHatSelector/Hint " + hat.id, hint);
        }
        description.SetText(shownDescription);
        hint.SetText(shownHint);
    }

    // This and the flag below are read by the test's own body, which is a class derived from this
    // one, so they cannot be private.
    std::set<std::string> popupsSeen;
    bool hatsSeen_ = false;

private:
    // Once, however many screens show it.
    void Complain(const std::string& path, const std::string& fault) {
        // The fault usually includes the text, so one label with two bad texts is reported twice,
        // but the same text met on ten screens only once. ADD_FAILURE does not end the test, so a
        // single run gathers the faults of the whole tour.
        if (complaints_.insert(path + fault).second) ADD_FAILURE() << path << " " << fault;
    }

    std::set<std::string> complaints_;
    line_breaks::NameBreaks nameBreaks_;
    std::ofstream breaks_;
    std::set<std::string> breaksListed_;  // Each text with where it breaks.
    std::optional<Cells> cells_;
    std::string cellsLanguage_;
    int pictures_ = 0;
};

TEST_P(EveryScreenTest, IsReadableAndTouchableIn) {
    // Set before the first visit, as the options have to be in place when the game is launched.
    options.language = GetParam();
    // One language also takes the tour at the greatest height, so that tall layouts are looked at
    // without a second run for each language.
    if (options.language == "German") options.size.y = engine::screen::kMaxHeight;
    VisitAsNewPlayer();
    VisitAsRegular();
    ExpectToastsToFit();  // While the machine's screen, which holds them, is up.
    ExpectBubblesToFit();
    VisitAsLatecomer();
    // The visits must not have switched the game to another language, or the checks would have
    // judged the wrong texts.
    EXPECT_EQ(LocalizationManager::Instance()->GetCurrentLanguage(), options.language);
    // Guards the tour itself: a popup that it no longer opens would otherwise go unchecked without
    // a sign. Others may turn up as well.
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

    // These are keys, not texts; ExpectToFit localizes them. The tour collects just some of the
    // toys, while here each one goes through both popups that show it.
    std::vector<std::string> names, descriptions;
    for (const Toy& toy : DAO::Data().Items.Toy) {
        names.push_back(toy.name);
        descriptions.push_back(toy.description);
    }
    ExpectToFit("PopupCollectEgg", "Name", names);
    ExpectToFit("PopupCollectEgg", "Description", descriptions);
    ExpectToFit("PopupCollectionItem", "Title", names);
    ExpectToFit("PopupCollectionItem", "Description", descriptions);
    // Had the shelf never been found, the hats would have gone unchecked and nothing else here
    // would fail.
    EXPECT_TRUE(hatsSeen_);
}

// The last argument names each case after its language; by default GoogleTest would number them.
// Such names may hold only letters, digits and underscores, so a language with a space or hyphen
// could not be added as it is.
INSTANTIATE_TEST_SUITE_P(Languages, EveryScreenTest,
                         testing::Values("English", "Spanish", "French", "Portuguese", "Russian", "ChineseSimplified",
                                         "ChineseTraditional", "Japanese", "German", "Italian", "Korean", "Thai",
                                         "Malay"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
