#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/strings.h"
#include "engine/core/worker.h"
#include "engine/scene/component.h"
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
    // A request that failed, or ran out of time, has no text to show.
    if (!request.text.empty()) engine::log::Warning("{}", platform::ReplyStart(request.text));
}

// The record in a server's reply, or why there is none.
template <class Record>
struct ParsedReply {
    std::optional<Record> record;
    std::string problem;

    static ParsedReply Of(const platform::HttpResponse& request) {
        try {
            if (auto record = ParseRecord<Record>(request.text)) return {std::move(record), ""};
            return {std::nullopt, request.Failed() ? request.error : "The reply is empty"};
        } catch (const engine::JsonError& error) {
            return {std::nullopt, error.what()};
        }
    }
};

// The record in a server's reply. When there is no answer, or one that cannot be read, it logs why and gives nothing.
template <class Record>
std::optional<Record> ReadReply(const platform::HttpResponse& request) {
    ParsedReply<Record> parsed = ParsedReply<Record>::Of(request);
    if (!parsed.record) LogUnreadableReply(parsed.problem, request);
    return std::move(parsed.record);
}

template <class Record>
using ReplyUse = std::function<void(std::optional<Record>, const platform::HttpResponse&)>;

template <class Record>
engine::Routine ReadReplyOnTheWorker(platform::HttpResponse request, ReplyUse<Record> use) {
    struct Reading {
        platform::HttpResponse request;
        ParsedReply<Record> parsed;
    };
    const auto reading = std::make_shared<Reading>(Reading{std::move(request), {}});
    co_await engine::worker::Run([reading] { reading->parsed = ParsedReply<Record>::Of(reading->request); },
                                 engine::worker::Lane::Replies);
    if (!reading->parsed.record) LogUnreadableReply(reading->parsed.problem, reading->request);
    use(std::move(reading->parsed.record), reading->request);
}

// As ReadReply, for a reply long enough to hold a frame up: it is parsed on a worker of its own, not the saves', and
// `use` gets the record on the main thread in a later frame, unless `owner` has gone by then.
template <class Record>
void ReadReplyOffTheFrame(engine::Component& owner, const platform::HttpResponse& request, ReplyUse<Record> use) {
    owner.StartRoutine(ReadReplyOnTheWorker<Record>(request, std::move(use)));
}

}  // namespace OrvelFramework::Cheats
