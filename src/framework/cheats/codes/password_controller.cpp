#include "framework/cheats/codes/password_controller.h"

#include "engine/core/strings.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "foundation/player/player_manager.h"
#include "framework/cheats/codes/typed_code.h"
#include "framework/cheats/overlays/pointer_input.h"
#include "platform/device_facts.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "services/privacy/ccpa.h"

using platform::Prefs;
using platform::Settings;

namespace {

constexpr double kSecondsBetweenClicks = 0.5;
constexpr double kBusySeconds = 2;
constexpr int kYoungestAge = 1;
constexpr int kOldestAge = 65;

constexpr const char* kGiveAllSetting = "cheats.giveAllCode";
constexpr const char* kOverlaySetting = "cheats.pointerOverlayCode";
constexpr const char* kOnlyPointersSetting = "cheats.pointerOverlayOnlyPointersCode";

constexpr const char* kNothingForYou = "u.u";

// A reply is shown in the field, which holds as many letters as may be typed into it.
constexpr std::size_t kMostShownLetters = 120;  // For a field that sets no limit of its own.

std::size_t LettersShownIn(Ref<InputField> field) {
    return field && field->characterLimit > 0 ? static_cast<std::size_t>(field->characterLimit) : kMostShownLetters;
}

// The reply's first letters, as many as the field holds and its text shows without shrinking them past reading.
// Wide letters fill it sooner, so the longest start that fits is sought by halves.
std::string ShownReply(const std::string& reply, Ref<InputField> field) {
    std::size_t most = LettersShownIn(field);
    if (!field || !field->label) return engine::FirstLetters(reply, most);
    Label& label = *field->label;
    const std::string before = label.Text();
    const auto fits = [&](std::size_t letters) {
        label.SetText(engine::FirstLetters(reply, letters));
        return !label.Overflows();
    };
    if (!fits(most)) {
        std::size_t fitting = 1;  // The ellipsis alone.
        while (most - fitting > 1) {
            const std::size_t half = fitting + (most - fitting) / 2;
            (fits(half) ? fitting : most) = half;
        }
        most = fitting;
    }
    label.SetText(before);  // The field shows what it is given.
    return engine::FirstLetters(reply, most);
}

// In the run's time, since every field of every scene shares it.
struct Debounce {
    double waitToClick = -1;
};

}  // namespace

std::vector<std::string> PasswordController::LocalCodes() {
    std::vector<std::string> codes;
    for (const char* setting : {kGiveAllSetting, kOverlaySetting, kOnlyPointersSetting}) {
        if (const std::string code = Settings().Get(setting); !code.empty()) codes.push_back(code);
    }
    return codes;
}

void PasswordController::OnCreate() {
    OnSuccessCheat().Subscribe(*this, &PasswordController::OnRewardSuccess);
    OnFailCheat().Subscribe(*this, &PasswordController::OnRewardFail);
    OnUnreadableReply().Subscribe(*this, [this] { onOutcome.Raise(Outcome::Unreadable); });
    OnRefusedCheat().Subscribe(*this, &PasswordController::OnCheatRefused);
    if (_acceptButton) _acceptButton->onClick.Subscribe(*this, &PasswordController::SendReward);
    for (const Ref<InputField> field : {_inputField, _inputFieldUI}) {
        if (field) field->onValueChanged.Subscribe(*this, [this](const std::string&) { showsAnswer_ = false; });
    }
}

void PasswordController::SendReward() {
    if (showsAnswer_) return;  // Only what the player typed is a code.
    double& lastClick = RunLocal<Debounce>().waitToClick;
    if (Time().now - lastClick < kSecondsBetweenClicks) return;
    lastClick = Time().now;
    if (isCheatBeingProcessed) return;
    isCheatBeingProcessed = true;
    After(kBusySeconds, [this] { TimeoutCheat(); });

    const TypedCode typed = TypedCode::Split(inputText());
    IsCheat(typed.code) ? CheckLocalCheats(typed.code, typed.parameter) : OnButtonClick();
}

void PasswordController::CheckLocalCheats(const std::string& code, const std::string&) {
    engine::log::Info("CheckLocalCheats");
    if (code == Settings().Get(kGiveAllSetting)) GimmeAllCheat();
    if (code == Settings().Get(kOverlaySetting)) PointerInput::SetActive(!PointerInput::IsShown(), false);
    if (code == Settings().Get(kOnlyPointersSetting)) PointerInput::SetActive(!PointerInput::IsShown(), true);
}

void PasswordController::OnRewardSuccess(const std::optional<RewardResponse>& reward, const std::string& code) {
    if (!reward) return onOutcome.Raise(Outcome::Granted);
    if (reward->game != platform::Facts().productName) return Answer(kNothingForYou, Outcome::WrongCode);
    if (WasUsed(code)) return Answer(kNothingForYou, Outcome::AlreadyUsed);

    Grant(*reward, code);
    isCheatBeingProcessed = false;
    Answer(ShownReply(reward->reply, _inputField ? _inputField : _inputFieldUI), Outcome::Granted);
}

bool PasswordController::WasUsed(const std::string& code) {
    // Older versions kept the used codes only in the preferences.
    if (engine::Contains("," + Prefs().GetString(kUsedCodesKey), "," + code + ",")) return true;
    return engine::Contains(PlayerManager::Instance()->GetUsedPasscodes(), code);
}

// The record takes the code together with its gems and coins, in the one save that the end of the frame writes, so
// that no kill can leave the code used and its gift lost, or the gift paid and the code still unused.
void PasswordController::Grant(const RewardResponse& reward, const std::string& code) {
    PlayerManager& player = *PlayerManager::Instance();
    player.AddUsedPasscode(code);
    CheckExistingRewardBundlesAndDo(reward);
    // The age lives in the preferences; on disk before the record, so that a kill between them only sets it twice.
    Prefs().Flush();
    player.SavePlayer();
}

void PasswordController::CheckExistingRewardBundlesAndDo(const RewardResponse& reward) {
    if (!reward.bundles) return;
    for (const RewardResponseData& bundle : *reward.bundles) {
        const std::string type = engine::ToUpper(bundle.reward_type);
        if (type == "GEMS") GiveGems(bundle);
        if (type == "COINS") GiveCoins(bundle);
        if (type == "AGEGATE") Prefs().SetInt(CCPA::kAgeKey, std::clamp(bundle.quantity, kYoungestAge, kOldestAge));
    }
}

void PasswordController::OnRewardFail(Failure failure) {
    isCheatBeingProcessed = false;
    Answer("WRONG CODE!", failure == Failure::NoConnection ? Outcome::NoConnection : Outcome::WrongCode);
}

// The field keeps the typed code, so that what was missing can be added to it.
void PasswordController::OnCheatRefused(const std::string& reason) {
    isCheatBeingProcessed = false;
    refusal_ = reason;
    onOutcome.Raise(Outcome::CheatRefused);
}

void PasswordController::Answer(const std::string& text, Outcome outcome) {
    SetInputText(text);
    showsAnswer_ = true;
    onOutcome.Raise(outcome);
}
