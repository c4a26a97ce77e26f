#include <gmock/gmock.h>

#include <future>

#include "engine/core/worker.h"
#include "framework/cheats/server/server_records.h"
#include "framework/cheats/server/server_reply.h"
#include "support/engine_test.h"

namespace {

using namespace OrvelFramework::Cheats;

using ServerReplyTest = EngineTest;
using testing::ElementsAre;
using testing::HasSubstr;

// A request that failed, or ran out of time, has no text: it is one warning, not two with an empty one after it. A
// reply that cannot be read is quoted by its start alone.
TEST_F(ServerReplyTest, AnUnreadableReplyIsWarnedOfOnceWithOnlyTheStartOfItsText) {
    std::vector<std::string> warnings;
    const engine::log::Listener listener{[&](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Warning) warnings.emplace_back(line);
    }};
    const platform::HttpResponse gaveUp{
        .url = "http://a", .status = 0, .error = "The server took too long", .text = ""};
    const platform::HttpResponse junk{.url = "http://a", .status = 200, .error = "", .text = std::string(1 << 20, 'j')};

    EXPECT_FALSE(ReadReply<server::Response>(gaveUp));
    EXPECT_THAT(warnings, ElementsAre("The server took too long"));
    warnings.clear();
    EXPECT_FALSE(ReadReply<server::Response>(junk));
    ASSERT_THAT(warnings, ElementsAre(testing::_, HasSubstr("jjj")));
    for (const std::string& warning : warnings) EXPECT_LT(warning.size(), 400u);
}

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
