#pragma once

#include <optional>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/http.h"

namespace OrvelFramework::Cheats {

// Nothing for an empty text. Throws engine::JsonError when it is not a JSON object.
template <class Record>
std::optional<Record> ParseRecord(std::string_view text) {
    if (engine::Trim(text).empty()) return std::nullopt;
    return engine::FromJsonText<std::optional<Record>>(text);
}

inline void LogUnreadableReply(std::string_view problem, const platform::HttpResponse& request) {
    engine::log::Warning("{}", problem);
    engine::log::Warning("{}", platform::ReplyStart(request.text));
}

// The record in a server's reply. When there is no answer, or one that cannot be read, it logs why and gives nothing.
template <class Record>
std::optional<Record> ReadReply(const platform::HttpResponse& request) {
    try {
        if (auto record = ParseRecord<Record>(request.text)) return record;
        LogUnreadableReply(request.Failed() ? request.error : "The reply is empty", request);
    } catch (const engine::JsonError& error) {
        LogUnreadableReply(error.what(), request);
    }
    return std::nullopt;
}

}  // namespace OrvelFramework::Cheats
