/*
 * Collects what is known about the machine and the application once, when the constructor runs,
 * and never refreshes it afterwards. Names and versions come from the settings, which must be
 * ready by then; the rest comes from system calls and small system files, with a fallback where a
 * file cannot be read.
 */
#include "platform/desktop/desktop_facts.h"

#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include <cstdlib>

#include "engine/core/strings.h"
#include "platform/cipher.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace platform {
namespace {

// The first locale prefix that fits gives the language.
constexpr std::pair<std::string_view, std::string_view> kLanguagesByLocale[] = {
    {"es", "Spanish"},
    {"fr", "French"},
    {"pt", "Portuguese"},
    {"ru", "Russian"},
    {"zh_TW", "ChineseTraditional"},
    {"zh_HK", "ChineseTraditional"},
    {"zh", "ChineseSimplified"},
    {"ja", "Japanese"},
    {"de", "German"},
    {"it", "Italian"},
    {"ko", "Korean"},
    {"th", "Thai"},
    {"ms", "Malay"},
};

// An empty variable is passed over like an unset one. The table is searched in order, so the
// longer Chinese prefixes must stand before "zh": "zh_TW.UTF-8" gives ChineseTraditional,
// "zh_CN.UTF-8" gives ChineseSimplified, and "C" gives English.
std::string SystemLanguage() {
    std::string_view locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && locale.empty()) locale = value;
    }
    for (const auto& [prefix, language] : kLanguagesByLocale) {
        if (locale.starts_with(prefix)) return std::string(language);
    }
    return "English";
}

// Trimming drops the line end that closes such files, which would otherwise become part of the
// model or of the hashed id.
std::string SystemFile(const std::string& path, const std::string& fallback) {
    try {
        return engine::Trim(Files().Read(path));
    } catch (const FileError&) {
        return fallback;
    }
}

}  // namespace

DesktopFacts::DesktopFacts() {
    appId = Settings().Get("app.id");
    productName = Settings().Get("app.productName");
    appVersion = Settings().Get("app.version");

    utsname system{};
    uname(&system);
    name = system.nodename;
    operatingSystem = std::string(system.sysname) + " " + system.release;
    model = SystemFile("/sys/class/dmi/id/product_name", "Desktop");
    language = SystemLanguage();
    // Hashed with the application's id, so that servers never learn the machine's own.
    uniqueId = cipher::ToHex(cipher::Sha256(appId + SystemFile("/etc/machine-id", name)).substr(0, 16));

    // The file holds a percentage, so "87" becomes 0.87. Text that is not a number leaves
    // batteryLevel at its default.
    if (const auto percent = engine::ParseFloat(SystemFile("/sys/class/power_supply/BAT0/capacity", ""))) {
        batteryLevel = *percent / 100;
    }
    struct sysinfo memory {};
    sysinfo(&memory);
    // The total is counted in units of mem_unit bytes. The product is formed before the shift,
    // which divides by 1048576: 8589934592 bytes give 8192.
    memoryMegabytes = static_cast<int>(memory.totalram * memory.mem_unit >> 20);
}

}  // namespace platform
