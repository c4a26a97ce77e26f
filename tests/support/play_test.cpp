/*
 * Drives the game from launch to the machine, then through taps, waits and relaunches. Every
 * launch replaces `game` with a fresh harness built from `options`, so only the data folder,
 * `options` and `profile_` carry over. Launch alone installs the profile's save and preferences;
 * the relaunches just configure it again and keep what the game wrote. Waits step game time until
 * a condition holds, and end in GiveUp if it never does. Launch or StartWith has to come first,
 * because `game` is null until then.
 */
#include "support/play_test.h"

#include <fmt/ranges.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/scene/scenes.h"
#include "platform/clock.h"
#include "services/transitions/scene_names.h"
#include "ui/widgets/not_enough_coins_text_tinting.h"

namespace {
constexpr double kSettleSeconds = 0.3;

// A file that cannot be opened gives nullopt and an empty one gives an empty string, so a caller
// can tell the two apart.
std::optional<std::string> ReadIfThere(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
}  // namespace

void PlayTest::StartWith(const Profile& profile) {
    Launch(profile);
    EnterMachine();
}

// The old game is reset first, because assigning the new harness directly would build it while the
// old one still lived. Configuring and installing come before Start, so that the game finds
// everything in place on its first frame.
void PlayTest::Launch(const Profile& profile) {
    profile_ = profile;
    game.reset();
    game = std::make_unique<drive::Harness>(options);
    profile_.Configure();
    profile_.Install();
    game->Start();
}

// Each look steps for up to half a second, and each look that fails answers whatever start-up
// screen is showing. The 61st failure gives up, after about 30 seconds of stepping.
void PlayTest::EnterMachine() {
    constexpr int kMostLooks = 60;
    constexpr double kBetweenLooks = 0.5;
    const auto arrived = [] { return drive::ActiveScene() == scene_names::kMain && engine::scenes::Count() == 1; };
    for (int looks = 0; !game->StepUntil(arrived, kBetweenLooks); ++looks) {
        if (looks == kMostLooks) GiveUp("The machine did not appear");
        AnswerStartUpScreen();
    }
    Step(kBetweenLooks);
}

// As a player of 30 who accepts everything.
void PlayTest::AnswerStartUpScreen() {
    for (const drive::Control& control : drive::Controls()) {
        const auto is = [&](const char* path) { return drive::PathMatches(control.path, path); };
        // The sight of Key3 enters the whole age, 3, 0 and Ok, within one look, so the next look
        // does not start on a half-typed number.
        if (is("AgeGate/Key3")) {
            for (const char* key : {"Key3", "Key0", "Ok"}) TapAtOnce(key);
        } else if (is("Accept") || is("Promotion/Close") || is("TapToContinue")) {
            game->Tap(control.rect.Centre());
        }
    }
}

// The clock is read before the old game is destroyed, and the sum becomes the next game's start:
// left at 10:00 with 3600 seconds away, it starts at 11:00. Install is not called, as it would
// write the profile's first save over the player's progress.
void PlayTest::Relaunch(double secondsAway) {
    game->Quit();
    options.now = (platform::Clock().Now() + engine::TimeSpan::FromSeconds(secondsAway)).ToIso();
    game.reset();
    game = std::make_unique<drive::Harness>(options);
    profile_.Configure();
    game->Start();
}

void PlayTest::Relaunch(const Profile& profile, double secondsAway) {
    profile_ = profile;
    Relaunch(secondsAway);
}

void PlayTest::RelaunchAfterAKill() {
    // The game in this process flushes its preferences as it ends; a killed one leaves them as they were on disk.
    const std::filesystem::path prefs = std::filesystem::path(dataFolder.Path()) / "prefs.json";
    const std::optional<std::string> onDisk = ReadIfThere(prefs);
    options.now = platform::Clock().Now().ToIso();
    game.reset();
    if (onDisk) {
        std::ofstream(prefs, std::ios::binary | std::ios::trunc) << *onDisk;
    } else {
        // There was no file before the old game ended, so one that its flush has just made must go
        // too.
        std::filesystem::remove(prefs);
    }
    game = std::make_unique<drive::Harness>(options);
    profile_.Configure();
    game->Start();
}

// The disk is restored after the reset, so that nothing the ending game flushes can land on top of
// it.
void PlayTest::RelaunchAfterAKill(const DiskState& disk) {
    options.now = platform::Clock().Now().ToIso();
    game.reset();
    DiskHistory::Restore(dataFolder.Path(), disk);
    game = std::make_unique<drive::Harness>(options);
    profile_.Configure();
    game->Start();
}

void PlayTest::Restart(double secondsAway) {
    Relaunch(secondsAway);
    EnterMachine();
}

void PlayTest::WaitUntil(const std::function<bool()>& condition, double seconds) {
    if (!game->StepUntil(condition, seconds)) GiveUp("Waited in vain");
}

void PlayTest::WaitForPopup(const std::string& name, double seconds) {
    if (!game->StepUntil([&] { return IsOpen(name); }, seconds)) GiveUp(name + " did not open");
    Step(kSettleSeconds);
}

// Waits up to 50 times 0.3 seconds, 15 in all, for the control to be there and enabled. After that
// TapAtOnce decides, and throws if there is no such control.
void PlayTest::Tap(const std::string& path) {
    constexpr int kTries = 50;
    for (int i = 0; i < kTries && !CanTap(path); ++i) Step(kSettleSeconds);
    TapAtOnce(path);
    Step(kSettleSeconds);
}

void PlayTest::TapAtOnce(const std::string& path) {
    const auto control = drive::Harness::FindControl(path);
    if (!control) GiveUp(path + " cannot be reached");
    game->Tap(control->rect.Centre());
}

void PlayTest::Back() {
    game->Back();
    Step(kSettleSeconds);
}

bool PlayTest::CanTap(const std::string& path) {
    const auto control = drive::Harness::FindControl(path);
    return control && control->enabled;
}

bool PlayTest::IsOpen(const std::string& popup) {
    return std::ranges::count(OpenPopups(), popup) > 0;
}

std::vector<std::string> PlayTest::VisibleTexts() {
    std::vector<std::string> texts;
    for (const drive::ShownText& shown : drive::Texts()) texts.push_back(shown.text);
    return texts;
}

// Searches from the back, so the last of several matching texts wins. GiveUp never returns, which
// is why `found` can be read after the check.
std::string PlayTest::TextAt(const std::string& path) {
    const auto texts = drive::Texts();
    const auto found = std::find_if(texts.rbegin(), texts.rend(),
                                    [&](const auto& shown) { return drive::PathMatches(shown.path, path); });
    if (found == texts.rend()) GiveUp("No text shows at " + path);
    return found->text;
}

bool PlayTest::LooksTooDear(const std::string& path) {
    const auto tints = engine::scenes::FindAll<NotEnoughCoinsTextTinting>();
    const auto found = std::find_if(tints.rbegin(), tints.rend(),
                                    [&](const auto& tint) { return drive::PathMatches(tint->GetNode().Path(), path); });
    if (found == tints.rend()) GiveUp("No price is tinted at " + path);
    // A tinting without a label of its own to tint is judged by the label on its node.
    const Ref<Label> label = (*found)->textToTint ? (*found)->textToTint : (*found)->GetNode().Get<Label>();
    return label->color == (*found)->notEnoughColor;
}

void PlayTest::ExpectPriceOnShow(const std::string& path, int price, int held) {
    EXPECT_EQ(TextAt(path), std::to_string(price)) << path;
    // Having exactly the price is enough: for a price of 50 the tint is expected at 49 held, but
    // not at 50.
    EXPECT_EQ(LooksTooDear(path), held < price) << path << " tinted for " << held << " against " << price;
}

void PlayTest::GiveUp(const std::string& what) {
    std::vector<std::string> paths;
    for (const drive::Control& control : drive::Controls()) paths.push_back(control.path);
    throw std::runtime_error(fmt::format("{}\nScene: {}\nPopups: {}\nControls:\n  {}", what, drive::ActiveScene(),
                                         fmt::join(OpenPopups(), ", "), fmt::join(paths, "\n  ")));
}
