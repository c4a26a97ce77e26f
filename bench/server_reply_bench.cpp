#include <benchmark/benchmark.h>

#include "framework/cheats/server/server_reply.h"
#include "framework/replay/macro_records.h"
#include "measures.h"

namespace {

using namespace OrvelFramework::Cheats;

// A reply that fills most of what its request accepts: a save of that length, or hours of touches.
std::string Filled(std::size_t bytes) {
    std::string text;
    while (text.size() < bytes) text += R"({\"Progress:Level\":\"8\",\"Inventory:Tokens\":\"35\"},)";
    return text;
}

// What the frame used to spend on reading the reply, which the worker now does, beside what the frame still spends:
// the copy of the reply that the worker is handed.
template <class Record>
void ReadingAReply(benchmark::State& state, const std::string& json) {
    platform::HttpResponse reply{.url = "http://a", .status = 200, .error = "", .text = json};
    for ([[maybe_unused]] auto once : state) {
        state.counters["read_ms"] = Milliseconds([&] { benchmark::DoNotOptimize(ParsedReply<Record>::Of(reply)); });
        state.counters["handed_ms"] = Milliseconds([&] { benchmark::DoNotOptimize(platform::HttpResponse(reply)); });
    }
    state.counters["reply_MB"] = static_cast<double>(json.size()) / 1e6;
}

void ReadingASnapshotReply(benchmark::State& state) {
    const std::string save = Filled((16 << 20) - 1024);
    ReadingAReply<server::SnapshotData>(
        state,
        R"({"success":1,"bundle":{"idSnapshot":5,"creationTime":"2027-02-01T09:00:00","json":")" + save + "\"}}");
}
BENCHMARK(ReadingASnapshotReply)->Iterations(3);

void ReadingAMacroReply(benchmark::State& state) {
    const std::string touches = Filled((8 << 20) - 1024);
    ReadingAReply<server::MacroData>(state, R"({"success":1,"message":{"macro":")" + touches + "\"}}");
}
BENCHMARK(ReadingAMacroReply)->Iterations(3);

}  // namespace
