#include "drive/commands.h"

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/machine_survey.h"
#include "engine/audio/play_record.h"
#include "engine/input/pointers.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/widgets/input_field.h"
#include "foundation/data/dao.h"
#include "foundation/player/player_manager.h"
#include "gameplay/entities/contexts.h"
#include "platform/call_recorder.h"
#include "platform/desktop/desktop_files.h"
#include "platform/desktop/stand_in_ads.h"
#include "platform/desktop/stand_in_purchases.h"
#include "platform/links.h"
#include "platform/preferences.h"

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

// What follows the command's name.
struct Call {
    Harness& game;
    std::string text;
    Json answer = Json::object();

    // Succeeds only when the text holds exactly Count numbers. With Count 2, "12 30" gives {12,
    // 30}, while "12", "12 x" and "12 30 5" give nothing. A mismatch doesn't throw, so a caller
    // can go on to read the same text in another way.
    template <std::size_t Count>
    std::optional<std::array<double, Count>> TryNumbers() const {
        std::istringstream words(text);
        std::array<double, Count> numbers{};
        for (double& number : numbers) words >> number;
        if (std::string extra; !words || words >> extra) return std::nullopt;
        return numbers;
    }

    // Zero and fractions pass. A negative time, or one above 3,155,760,000 seconds, is refused
    // before it can reach the simulated clocks.
    double Seconds() const {
        constexpr double kCentury = 100 * 365.25 * 24 * 3600;
        const auto number = TryNumbers<1>();
        if (!number || (*number)[0] < 0 || (*number)[0] > kCentury) throw std::invalid_argument("expected SECONDS");
        return (*number)[0];
    }

    Vec2 Point() const {
        const auto numbers = TryNumbers<2>();
        if (!numbers) throw std::invalid_argument("expected X Y");
        return {(*numbers)[0], (*numbers)[1]};
    }
};

// Reading up to '\r' drops the carriage return of a CRLF line but keeps spaces inside and at the
// end: "type a b \r" gives {"type", "a b "}. Spaces between the two parts are lost, and a lone
// word leaves the rest empty.
std::pair<std::string, std::string> SplitFirstWord(const std::string& line) {
    std::istringstream words(line);
    std::string first, rest;
    std::getline(words >> first >> std::ws, rest, '\r');
    return {first, rest};
}

// Two numbers count as a point, and any other text is a pattern for FindControl. Control
// rectangles are in the same pixels that Harness::Tap takes, so the centre needs no conversion.
void Tap(Call& call) {
    if (call.TryNumbers<2>()) return call.game.Tap(call.Point());
    const auto control = Harness::FindControl(call.text);
    if (!control) throw std::invalid_argument("no control \"" + call.text + "\" can be reached");
    call.game.Tap(control->rect.Centre());
}

void Key(Call& call) {
    if (call.text != "back") throw std::invalid_argument("unknown key \"" + call.text + "\"");
    call.game.Back();
}

void Type(Call& call) {
    // Checked before anything is queued, so a script learns at once that its text had nowhere to
    // go.
    if (!engine::pointers::Selected().As<InputField>()) throw std::invalid_argument("no field has the focus");
    call.game.Type(call.text);
}

void Resize(Call& call) {
    constexpr double kLongestSide = 8192;
    const auto size = call.TryNumbers<2>();
    // The size is validated here, so Point, which parses the same text again, can't throw below.
    if (!size || std::ranges::min(*size) < 1 || std::ranges::max(*size) > kLongestSide)
        throw std::invalid_argument("expected WIDTH HEIGHT");
    engine::screen::FitInto(call.Point());
    // Runs a frame at once, so that a "ui" or "shot" straight after sees the game once it has run
    // at the new size.
    call.game.Frame();
}

void Ui(Call& call) {
    call.answer = {
        {"scene", ActiveScene()}, {"popups", OpenPopups()}, {"controls", Json::array()}, {"texts", Json::array()}};
    for (const Control& control : Controls()) {
        // Corner and size are rounded separately, and the answer holds x, y, width and height
        // rather than two corners. A left edge at 10.4 with a width of 20.4 is reported as 10 and
        // 20.
        const glm::ivec2 corner = glm::round(control.rect.min), size = glm::round(control.rect.Size());
        call.answer["controls"].push_back(
            {{"path", control.path}, {"rect", {corner.x, corner.y, size.x, size.y}}, {"enabled", control.enabled}});
    }
    for (const ShownText& text : Texts()) {
        const glm::ivec2 corner = glm::round(text.letters.min), size = glm::round(text.letters.Size());
        // The letter size keeps one decimal: 23.46 becomes 234.6, rounds to 235 and is reported as
        // 23.5.
        call.answer["texts"].push_back({{"path", text.path},
                                        {"text", text.text},
                                        {"overflow", text.overflow},
                                        {"lines", text.lines},
                                        {"size", std::round(text.size * 10) / 10},
                                        {"letters", {corner.x, corner.y, size.x, size.y}}});
    }
}

void Device(Call& call) {
    using platform::CallKind;
    call.answer["sounds"] = engine::audio::Played().sounds.Take();
    call.answer["music"] = engine::audio::Played().music.Take();
    call.answer["notifications"] = platform::Calls().Take(CallKind::Notification);
    call.answer["links"] = platform::Calls().Take(CallKind::Link);
    call.answer["toasts"] = platform::Calls().Take(CallKind::Toast);
    call.answer["calls"] = platform::Calls().Take(CallKind::Other);
}

void Set(Call& call) {
    using AdMode = platform::StandInAds::Mode;
    static const std::map<std::string, AdMode> kAdModes{
        {"ready", AdMode::Ready}, {"none", AdMode::None}, {"fail", AdMode::Fail}};

    // Each branch tests the name and the value together, so a known name with a bad value, such as
    // "ads maybe", falls through to the throw at the end and changes nothing.
    const auto [name, value] = SplitFirstWord(call.text);
    if (name == "ads" && kAdModes.contains(value))
        return platform::Get<platform::StandInAds>().SetMode(kAdModes.at(value));
    if (name == "store" && (value == "ready" || value == "down")) {
        platform::Get<platform::StandInPurchases>().down = value == "down";
        return;
    }
    if (name == "links" && (value == "open" || value == "fail")) {
        const bool opens = value == "open";
        // The handler stays in Links after this call returns, so it captures a plain bool by value
        // and not the local string. It calls the answer back immediately, before launch returns.
        platform::Links().launch = [opens](const std::string&, const platform::LinkOpener::Answer& answer) {
            answer(opens);
        };
        return;
    }
    // A temporary Call lends its number parser to the value alone. Fractions round to the nearest
    // whole megabyte, halves away from zero, so 12.5 is stored as 13.
    if (const auto megabytes = Call{call.game, value}.TryNumbers<1>(); megabytes && name == "freeSpace") {
        platform::Get<platform::DesktopFiles>().pretendFreeMegabytes = std::llround((*megabytes)[0]);
        return;
    }
    throw std::invalid_argument("cannot set \"" + call.text + "\"");
}

void Machine(Call& call) {
    const auto point = [](Vec2 at) { return Json::array({std::lround(at.x), std::lround(at.y)}); };
    // GrabPoint throws while there is no claw, so the whole command fails then, and an answer
    // never carries an empty phase.
    call.answer = {{"phase", ClawPhase()}, {"claw", point(GrabPoint())}, {"items", Json::array()}};
    for (const MachineItem& item : MachineItems()) {
        call.answer["items"].push_back({{"type", item.type}, {"id", item.id}, {"at", point(item.at)}});
    }
}

// Runs no frame, so the figures describe the game as the previous command left it.
void Stats(Call& call) {
    call.answer["nodes"] = RunLocal<engine::Lifecycle>().nodeCount;
    call.answer["entities"] = Contexts::sharedInstance().EntityCount();
    call.answer["routines"] = engine::RoutineCount();
    call.answer["tweens"] = tween::Count();
    call.answer["textureBytes"] = engine::TextureBytes();
}

// Handlers are plain function pointers, so a lambda here can't capture and must take all it needs
// from the Call. Those that don't read the text ignore it: "up 3 4" acts as "up". The player, data
// and prefs entries parse the stored text so that it nests in the answer as JSON and not as one
// quoted string; text that doesn't parse throws and fails the command.
const std::map<std::string, void (*)(Call&)> kCommands{
    {"step", [](Call& call) { call.game.Step(call.Seconds()); }},
    {"tap", Tap},
    {"down", [](Call& call) { call.game.Down(call.Point()); }},
    {"move", [](Call& call) { call.game.Move(call.Point()); }},
    {"up", [](Call& call) { call.game.Up(); }},
    {"key", Key},
    {"type", Type},
    {"pause", [](Call& call) { call.game.Pause(); }},
    {"resume", [](Call& call) { call.game.Resume(); }},
    {"quit", [](Call& call) { call.game.Quit(); }},
    {"skip", [](Call& call) { call.game.Skip(call.Seconds()); }},
    {"resize", Resize},
    {"ui", Ui},
    {"machine", Machine},
    {"player", [](Call& call) { call.answer["value"] = Json::parse(PlayerManager::Instance()->GetPlayer().ToJson()); }},
    {"data", [](Call& call) { call.answer["value"] = Json::parse(DAO::Data().ToJson()); }},
    {"prefs", [](Call& call) { call.answer["value"] = Json::parse(platform::Prefs().ToJsonText()); }},
    {"device", Device},
    {"set", Set},
    {"shot", [](Call& call) { Harness::Shot(call.text); }},
    {"stats", Stats},
};

}  // namespace

Json RunCommand(Harness& game, const std::string& line) {
    const auto [name, rest] = SplitFirstWord(line);
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw std::invalid_argument("unknown command \"" + name + "\"");
    Call call{game, rest};
    command->second(call);
    // The answer is a member of a local and not a local itself, so without the explicit move it
    // would be copied.
    return std::move(call.answer);
}

}  // namespace drive
