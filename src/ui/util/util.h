#pragma once

#include <cstdint>
#include <string>

#include "engine/core/time_span.h"
#include "engine/prelude.h"
#include "foundation/data/currencies.h"
#include "foundation/utils/utils.h"

class TumblettTalkController;

// What nearly every screen needs. An operation on a popup or node that the scene lacks does nothing.
class Util {
public:
    // "07:09", "30h:05m" or "3d:4h"; from one hour up the colon blinks with the seconds.
    static std::string FormatTime(int days, int hours, int minutes, int seconds);
    static std::string FormatTime(engine::TimeSpan span);
    static std::string FormatTime(int secondsLeft);
    // "999", "1.5K", "12.34K", "1.23M".
    static std::string FormatNumber(std::int64_t number);
    static std::string UppercaseFirst(std::string_view text);
    // Any id but "GEM" and "COIN" stands for real money.
    static Currencies CurrencyWithId(std::string_view id);

    // Both leave an open store open. It stays shut until the tutorial is done.
    static void OpenStore();
    static void OpenStoreIfNotVisible();
    // The overlay that swallows every touch while an ad or a purchase runs.
    static void BlockUI();
    static void UnBlockUI();
    static void ToggleBlockUI();
    static void ToggleQuitGamePopup();
    static void OfferWallExit();
    static void OfferWallSuccess();

    static void TumblettSpeak(const std::string& speak, float lifetime);
    static Ref<TumblettTalkController> GetTumblettSpeakObject();

    static std::string GetPrivacyPolicyUrl();
    static std::string GetStoreUrl();

    // Succeeds for `successValue` + 1 draws in 100.
    static bool IsChanceSuccess(int successValue);
    static bool IsAnimatorPlaying(const Animator& animator);
    static bool IsAnimatorPlaying(std::string_view stateName, const Animator& animator);
    static void SetAlpha(engine::Graphic& image, float alpha);
    static void ClearChildElements(Ref<Node> parent);

    template <class T>
    static Ref<T> AddUniqueComponent(Ref<Node> node) {
        return Utils::AddUniqueComponent<T>(node);
    }
};
