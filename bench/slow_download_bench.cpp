#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "measures.h"
#include "platform/http.h"
#include "support/test_device.h"
#include "support/test_server.h"

namespace {

// The longest promotion picture, from loopback at 200 kB a second (1.6 Mbit/s): a weak mobile connection, which
// moves steadily but takes longer than the stall window to bring it all.
void ASlowHonestDownload(benchmark::State& state) {
    constexpr std::size_t kPictureBytes = 8 << 20;
    constexpr std::size_t kBytesPerTenth = 20'000;
    constexpr double kPatienceSeconds = 600;
    engine::log::SetPrintLevel(engine::log::Level::Error);
    const TestDevice device;
    TestServer server;
    const std::string picture(kPictureBytes, 'x');
    server.Route("/picture",
                 [&](const auto&) { return TestServer::Reply{.body = picture, .bytesPerTenth = kBytesPerTenth}; });
    for ([[maybe_unused]] auto once : state) {
        auto request = platform::HttpRequest::Get(server.Url("/picture"));
        request.mostReplyBytes = kPictureBytes;
        const platform::HttpCall call = platform::Http().Send(std::move(request));
        state.counters["seconds"] = Milliseconds([] { platform::Http().WaitForRequests(kPatienceSeconds); }) / 1000;
        state.counters["arrived"] = call.IsDone() && call.Response().text == picture;
    }
    state.counters["picture_MB"] = static_cast<double>(kPictureBytes) / 1e6;
}
BENCHMARK(ASlowHonestDownload)->Iterations(1)->UseRealTime();

}  // namespace
