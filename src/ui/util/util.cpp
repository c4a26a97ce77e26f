/*
 * Serves the screens with text formatting, popup switching and small scene and animator queries,
 * all as static functions without state of their own. The shorter FormatTime overloads turn their
 * input into a time span and then into days, hours, minutes and seconds for the first one. Popups
 * and the talking heroine are looked up by name or path on every call, so nothing here holds on to
 * a node between scenes.
 */
#include "ui/util/util.h"

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "foundation/data/rows/config.h"
#include "foundation/player/player_manager.h"
#include "foundation/utils/utils.h"
#include "platform/settings.h"
#include "progression/tutorial/tumblett_talk_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/toggle_popup.h"

std::string Util::FormatTime(int days, int hours, int minutes, int seconds) {
    // Even seconds show the colon and odd ones a space, so a label has to be rewritten at least
    // once a second to blink evenly.
    const char* separator = seconds % 2 == 0 ? ":" : " ";
    if (days >= 2) return engine::Format("{0}d{2}{1}h", days, hours, separator);
    // A single day is folded into the hours: 1 day, 6 hours and 5 minutes gives 30h:05m. From two
    // days up the minutes are dropped instead.
    if (days == 1) hours += 24;
    if (hours >= 1) return engine::Format("{0}h{2}{1:00}m", hours, minutes, separator);
    return engine::Format("{0:00}:{1:00}", minutes, seconds);
}

std::string Util::FormatTime(engine::TimeSpan span) {
    return FormatTime(span.Days(), span.Hours(), span.Minutes(), span.Seconds());
}

std::string Util::FormatTime(int secondsLeft) {
    return FormatTime(engine::TimeSpan::FromSeconds(secondsLeft));
}

std::string Util::FormatNumber(std::int64_t number) {
    struct Band {
        std::int64_t from;
        double unit;
        const char* pattern;
    };
    // Ordered from the largest threshold down, because the first band that fits wins. 1,500 passes
    // over four bands and is divided by 1,000 to give 1.5K, while 1,230,000 stops at the second
    // and gives 1.23M.
    static constexpr Band kBands[] = {
        {100'000'000, 1e6, "0.#M"}, {1'000'000, 1e6, "0.##M"}, {100'000, 1e3, "0.#K"},
        {10'000, 1e3, "0.##K"},     {1'000, 1e3, "0.#K"},
    };
    for (const Band& band : kBands) {
        if (number >= band.from) return engine::FormatNumber(number / band.unit, band.pattern);
    }
    // Numbers below 1,000, negative ones of whatever size included, match no band and are written
    // out unabbreviated.
    return engine::FormatNumber(number, "#,0");
}

std::string Util::UppercaseFirst(std::string_view text) {
    if (text.empty()) return {};
    std::size_t rest = 0;
    // Moves `rest` past the whole first code point, so that a letter of several bytes is not cut
    // in two. The remainder is lowercased: "hELLO" becomes "Hello".
    engine::NextCodePoint(text, rest);
    return engine::ToUpper(text.substr(0, rest)) + engine::ToLower(text.substr(rest));
}

Currencies Util::CurrencyWithId(std::string_view id) {
    if (id == "GEM") return Currencies::GEM;
    return id == "COIN" ? Currencies::COIN : Currencies::PREMIUM;
}

void Util::OpenStore() {
    if (!PlayerManager::Instance()->IsTutorialDone()) return;
    // The visibility check matters because toggling a store that is already open would close it.
    if (const auto store = PopupManager::Find("PopupStore"); store && !store->IsVisible()) store->ToggleVisibility();
}

void Util::OpenStoreIfNotVisible() {
    OpenStore();
}

void Util::BlockUI() {
    if (const auto overlay = PopupManager::Find("PopupBlockingOverlay")) overlay->ShowPopup();
}

void Util::UnBlockUI() {
    if (const auto overlay = PopupManager::Find("PopupBlockingOverlay")) overlay->HidePopup();
}

void Util::ToggleBlockUI() {
    TogglePopup("PopupBlockingOverlay");
}

void Util::ToggleQuitGamePopup() {
    TogglePopup("PopupQuitGame");
}

void Util::OfferWallExit() {
    TogglePopup("PopupOfferWallExit");
}

void Util::OfferWallSuccess() {
    TogglePopup("PopupOfferWallSuccess");
}

void Util::TumblettSpeak(const std::string& speak, float lifetime) {
    if (const auto heroine = GetTumblettSpeakObject()) heroine->TumblettSpeak(speak, lifetime);
}

// Null when the scene has no such node, so callers must check the result as TumblettSpeak does.
Ref<TumblettTalkController> Util::GetTumblettSpeakObject() {
    const Ref<Node> node = engine::scenes::Find("/Canvas/TumblettTalk");
    return node ? node->Get<TumblettTalkController>() : nullptr;
}

std::string Util::GetPrivacyPolicyUrl() {
    return platform::Settings().Get("links.privacyPolicy");
}

std::string Util::GetStoreUrl() {
    return Config::GetText(Utils::IsAmazon() ? "amazon_store_url" : "android_store_url");
}

bool Util::IsChanceSuccess(int successValue) {
    return engine::random::Range(0, 100) <= std::clamp(successValue, 0, 100);
}

bool Util::IsAnimatorPlaying(const Animator& animator) {
    // A normalised time of 1 marks the end of the state, so a state that has just reached it
    // counts as finished.
    return animator.NormalisedTime() < 1;
}

bool Util::IsAnimatorPlaying(std::string_view stateName, const Animator& animator) {
    return IsAnimatorPlaying(animator) && animator.CurrentState() == stateName;
}

void Util::SetAlpha(engine::Graphic& image, float alpha) {
    image.color.a = alpha;
}

void Util::ClearChildElements(Ref<Node> parent) {
    if (parent) parent->DestroyChildren();
}
