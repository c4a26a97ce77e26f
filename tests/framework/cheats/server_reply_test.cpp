#include <gmock/gmock.h>

#include <future>

#include "engine/core/worker.h"
#include "framework/cheats/server/server_records.h"
#include "framework/cheats/server/server_reply.h"
#include "support/engine_test.h"

namespace {

using namespace OrvelFramework::Cheats;

using ServerReplyTest = EngineTest;

// A snapshot or macro may take a quarter of a second to read: neither the frame nor a save may wait for it.
TEST_F(ServerReplyTest, ALongReplyIsReadOffTheFrameAndNeverBehindASave) {
    std::promise<void> release;
    engine::worker::Post([held = release.get_future().share()] { held.wait(); });  // As a save being written.
    std::optional<server::Response> read;
    const platform::HttpResponse reply{.url = "http://a", .status = 200, .error = "", .text = R"({"insertId":7})"};
    ReadReplyOffTheFrame<server::Response>(
        NewNode().Add<Component>(), reply,
        [&](std::optional<server::Response> record, const platform::HttpResponse&) { read = std::move(record); });
    EXPECT_FALSE(read);

    engine::worker::Post([] {}, engine::worker::Lane::Replies).Wait();  // After the reading, in the order of the lane.
    Step();
    Step();
    release.set_value();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->insertId, 7);
}

}  // namespace
