/*
 * Decides by form alone whether a text is an email address. The last "@" splits it into a name,
 * quoted or plain, and a domain, and both sides must pass.
 */
#include "framework/cheats/codes/email_address.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace {

constexpr std::size_t kNone = std::string_view::npos;

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsLetterOrDigit(char c) {
    return IsLetter(c) || (c >= '0' && c <= '9');
}

bool IsMadeOf(std::string_view text, bool (*isUsual)(char), std::string_view others) {
    return std::ranges::all_of(text, [&](char c) { return isUsual(c) || others.find(c) != kNone; });
}

// At least two characters, of which only the inner ones may be `others`.
bool IsDomainPart(std::string_view text, bool (*isUsual)(char), std::string_view others) {
    return text.size() >= 2 && isUsual(text.front()) && isUsual(text.back()) && IsMadeOf(text, isUsual, others);
}

// Tries each dot as the border between the host and an ending of letters and dots. For
// "site1.x9.com" the first dot fails, since "x9.com" holds a digit, but the second leaves
// "site1.x9" and "com", which pass.
bool IsDomain(std::string_view text) {
    for (std::size_t dot = text.find('.'); dot != kNone; dot = text.find('.', dot + 1)) {
        const bool named = IsDomainPart(text.substr(0, dot), IsLetterOrDigit, "_.-");
        if (named && IsDomainPart(text.substr(dot + 1), IsLetter, ".")) return true;
    }
    return false;
}

// A backslash must stand before a quote, a carriage return or another backslash, and before
// nothing else: "a\"b" passes inside the quotes, "a\b" does not.
bool IsQuotedName(std::string_view text) {
    constexpr std::string_view kNeedEscaping = "\"\r\\";
    if (text.size() < 2 || !text.starts_with('"') || !text.ends_with('"')) return false;
    bool escaped = false;
    for (const char c : text.substr(1, text.size() - 2)) {
        const bool escapes = !escaped && c == '\\';
        if (!escapes && escaped != (kNeedEscaping.find(c) != kNone)) return false;
        escaped = escapes;
    }
    // A backslash still open here would escape the closing quote.
    return !escaped;
}

bool IsPlainName(std::string_view text) {
    return IsMadeOf(text, IsLetterOrDigit, "!#$%&'*+/=?^_{|}~`-.") && !text.starts_with('.') && !text.ends_with('.') &&
           !engine::Contains(text, "..");
}

}  // namespace

bool IsEmailAddress(std::string_view text) {
    // The last "@" is taken because a quoted name may contain one itself.
    const std::size_t at = text.rfind('@');
    if (at == kNone) return false;
    const std::string_view name = text.substr(0, at);
    return (IsQuotedName(name) || IsPlainName(name)) && IsDomain(text.substr(at + 1));
}
