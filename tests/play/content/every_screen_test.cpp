#include <cstdlib>
#include <set>

#include "engine/core/strings.h"
#include "engine/render/screen.h"
#include "foundation/data/dao.h"
#include "services/localization/localization_manager.h"
#include "support/tour.h"
#include "ui/popups/popup_manager.h"

namespace {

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
        const auto has = [&](std::string_view part) { return engine::Contains(shown.text, part); };
        const std::string text = " \"" + shown.text + "\"";
        if (has("_")) Complain(shown.path, "shows a key:" + text);
        if (has("{") || has("}") || has("<") || has(">")) Complain(shown.path, "shows a placeholder:" + text);
        if (shown.missesGlyphs) Complain(shown.path, "lacks a glyph:" + text);
        if (shown.overflow) Complain(shown.path, "overflows:" + text);
    }

    // Puts each text into the label that would show it.
    void ExpectToFit(const std::string& popup, const std::string& labelName, const std::vector<std::string>& keys) {
        Label& label = *PopupManager::Find(popup)->GetNode().FindDescendant(labelName)->Get<Label>();
        for (const std::string& key : keys) {
            label.SetText(Localize(key));
            ExpectReadable({popup + "/" + labelName, label.ShownText(), {}, label.Overflows(), label.MissesGlyphs()});
        }
    }

    std::set<std::string> popupsSeen;

private:
    // Once, however many screens show it.
    void Complain(const std::string& path, const std::string& fault) {
        if (complaints_.insert(path + fault).second) ADD_FAILURE() << path << " " << fault;
    }

    std::set<std::string> complaints_;
    int pictures_ = 0;
};

TEST_P(EveryScreenTest, IsReadableAndTouchableIn) {
    options.language = GetParam();
    if (options.language == "German") options.size.y = engine::screen::kMaxHeight;
    VisitAsNewPlayer();
    VisitAsRegular();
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
