/*
 * Points the data model download and the connectivity check at a TestServer, whose pages and
 * status codes the tests choose. A test routes a page, starts a request and calls AwaitReplies
 * before it looks at the outcome. Outcomes are read from the device's files, from the helper's
 * status and from the error log, which a failed download must reach.
 */
#include "foundation/data/tools/download_datamodel.h"
#include "foundation/web/connectivity_helper.h"
#include "platform/device_facts.h"
#include "platform/settings.h"
#include "services/ads/ad_manager.h"
#include "support/managers_test.h"
#include "support/test_server.h"

using namespace testing;

namespace {

class WebTest : public ManagersTest {
protected:
    void SetUp() override { runtime.emplace(1); }
    static void AwaitReplies() { platform::Http().WaitForRequests(30); }

    TestServer server;
};

TEST_F(WebTest, AFailedDownloadLeavesTheFileAlone) {
    device.Files().Write(DownloadDatamodel::FilePath(), "old");
    server.Route("/data", "error page", 500);
    DownloadDatamodel::Download(server.Url("/data"));
    AwaitReplies();
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("HTTP 500")));
    EXPECT_FALSE(DownloadDatamodel::IsReady());
    // The error page came with a body, yet it must not replace the data that an earlier download
    // left.
    EXPECT_EQ(device.Files().Read(DownloadDatamodel::FilePath()), "old");

    // The same path now answers well, so a failure must not keep a later download from succeeding.
    server.Route("/data", "new");
    DownloadDatamodel::Download(server.Url("/data"));
    AwaitReplies();
    EXPECT_TRUE(DownloadDatamodel::IsReady());
    EXPECT_EQ(device.Files().Read(DownloadDatamodel::FilePath()), "new");
}

TEST_F(WebTest, OnlyTheExpectedPageInTimeMeansOnline) {
    using Status = ConnectivityHelper::Status;
    ConnectivityHelper& helper = *ConnectivityHelper::Instance();
    helper.captiveUrl = server.Url("/");
    for (const auto& [page, status] :
         {std::pair(helper.captiveStringToCheck, Status::ONLINE), {"Hotel login", Status::OFFLINE}}) {
        server.Route("/", page);
        helper.CheckInternetReachability([](const auto&, Status) {});
        AwaitReplies();
        Step();
        EXPECT_EQ(helper.status, status);
    }

    // Frames without a poll of the device: the reply never comes.
    helper.CheckInternetReachability([](const auto&, Status) {});
    // The limit lies between the two checks: at 2.9 seconds the helper still waits, at 3.1 it has
    // given up.
    runtime->Frame(2.9);
    EXPECT_EQ(helper.status, Status::CHECKING);
    runtime->Frame(0.2);
    EXPECT_EQ(helper.status, Status::OFFLINE);
}

TEST_F(WebTest, TheVersionFileSaysWhereThisVersionsDataIs) {
    AdManager::Instance()->rewardedVideoAvailability = true;
    platform::Settings().Set("servers.dataModelVersions", server.Url("/versions"));
    server.Route("/data", "new");
    // Only version 2.0 is listed. The first Init finds no entry for the device's version and logs
    // that; the second runs after appVersion has become 2.0 and follows the android url to the
    // data.
    server.Route("/versions", R"({"versions":{"2.0":{"android":{"url":")" + server.Url() + R"(/data"}}}})");

    DownloadDatamodel::Init();
    AwaitReplies();
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("none for version")));
    EXPECT_FALSE(DownloadDatamodel::IsReady());

    platform::Get<platform::DeviceFacts>().appVersion = "2.0";
    DownloadDatamodel::Init();
    AwaitReplies();
    EXPECT_EQ(device.Files().Read(DownloadDatamodel::FilePath()), "new");
}

}  // namespace
