/*
 * Small stateless helpers for draws, saturating sums, colours, child nodes, text encoding and
 * files. Most draws use the engine's shared generator, while GetRandomFloat takes the caller's
 * own, which leaves the shared sequence undisturbed. The file helpers go through platform::Files()
 * and differ on failure: ReadFileAsString logs a FileError and answers with empty text, but
 * WriteFile and CheckMD5 catch nothing.
 */
#include "foundation/utils/utils.h"

#include <limits>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "platform/cipher.h"
#include "platform/files.h"
#include "services/ads/ad_manager.h"
#include "services/transitions/loading_scene_manager.h"
#include "services/transitions/scene_names.h"

namespace Fen7::Common {

int Utils::ReturnRandomElementWithWeight(const std::vector<int>& data, int weight) {
    // The draw runs from 0 to weight - 1, and each element takes its share off it until it falls
    // below zero. With weights 2, 3, 5 and a total of 10, a draw of 4 goes to 2 and then to -1, so
    // index 1 wins. An element of weight 0 is never chosen.
    int remaining = engine::random::Range(0, weight);
    for (int index = 0; index < std::ssize(data); ++index) {
        remaining -= data[index];
        if (remaining < 0) return index;
    }
    engine::log::Info("00000");
    return -1;
}

bool Utils::IsChanceSuccess(int successPercent) {
    // The draw is 0 to 99, so 0 percent never succeeds and 100 always does.
    return engine::random::Range(0, 100) < successPercent;
}

float Utils::GetRandomFloat(engine::random::Generator& generator, float min, float max) {
    return engine::Lerp(min, max, generator.Value());
}

int Utils::SaturatingAdd(int value, std::int64_t change) {
    using Limits = std::numeric_limits<int>;
    // The sum is taken in 64 bits and only then clamped, so 2147483647 plus 1 stays 2147483647
    // instead of overflowing.
    return static_cast<int>(std::clamp<std::int64_t>(value + change, Limits::min(), Limits::max()));
}

engine::TimeSpan Utils::GetTimeSpan(int time, std::string_view type) {
    const std::string unit = engine::ToLower(type);
    if (unit == "s") return engine::TimeSpan::FromSeconds(time);
    if (unit == "m") return engine::TimeSpan::FromMinutes(time);
    return engine::TimeSpan::FromHours(time);
}

engine::Color Utils::GetColor(int r, int g, int b) {
    // Packs the parts as 0xRRGGBB: 255, 128, 0 gives 0xFF8000. Each must lie in 0 to 255, or its
    // bits spill into its neighbour's.
    return engine::Color::Hex(r << 16 | g << 8 | b);
}

void Utils::ShowAChildren(engine::Node& parent, std::string_view childName) {
    for (const auto& child : parent.Children()) {
        // Shows every child of that name and leaves the others as they are, unlike ShowChildren.
        if (child->Name() == childName) child->SetActive(true);
    }
}

void Utils::ShowChildren(engine::Node& parent, int amount) {
    // The count falls with each child: an amount of 2 shows the first two and hides the third.
    // Zero or less hides all, which HideAllChildren relies on.
    for (const auto& child : parent.Children()) child->SetActive(amount-- > 0);
}

bool Utils::IsAnimatorPlaying(const engine::Animator& animator) {
    constexpr float kNearlyOver = 0.95f;
    return animator.NormalisedTime() < kNearlyOver;
}

bool Utils::IsAnimatorPlaying(std::string_view stateName, const engine::Animator& animator) {
    return IsAnimatorPlaying(animator) && animator.CurrentState() == stateName;
}

std::string Utils::GetBytes(std::string_view text) {
    std::string bytes;
    // The unit 0x20AC becomes the bytes AC 20. The order must match GetString.
    for (const char16_t unit : engine::ToUtf16(text)) bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)};
    return bytes;
}

std::string Utils::GetString(std::string_view bytes) {
    if (bytes.size() % 2 != 0) throw std::invalid_argument("UTF-16 text has an even number of bytes");
    std::u16string units;
    for (std::size_t at = 0; at < bytes.size(); at += 2) {
        // Without the unsigned casts, a byte of 0x80 or more could turn negative where char is
        // signed, and its extended sign bits would overwrite the high byte.
        units += static_cast<char16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                                                   << 8);
    }
    return engine::ToUtf8(units);
}

void Utils::WriteFile(const std::string& path, std::string_view bytes) {
    platform::Files().Write(path, bytes);
}

std::string Utils::ReadFileAsString(const std::string& path) {
    try {
        // Breaks are removed, not replaced by spaces: two lines "a" and "b" come back as "ab".
        return engine::Replace(engine::Replace(platform::Files().Read(path), "\r", ""), "\n", "");
    } catch (const platform::FileError& error) {
        engine::log::Info("{}", error.what());
        return {};
    }
}

std::string Utils::CheckMD5(const std::string& fileName) {
    return platform::cipher::ToBase64(platform::cipher::Md5(platform::Files().Read(fileName)));
}

bool Utils::CheckForInternetConnection(std::string_view /*url*/) {
    return AdManager::Instance()->rewardedVideoAvailability;
}

void Utils::ResetMiniGame() {
    LoadingSceneManager::LoadScene(scene_names::kSplash);
}

}  // namespace Fen7::Common
