/*
 * Sends requests through HttpRequestCore to a TestServer and compares what the server saw and what
 * the callback got. A reply reaches the callback only when the device is polled, so the tests send
 * with keep and collect the response with Answer. The last test needs no server and parses reward
 * replies directly.
 */
#include "framework/http/http_request_core.h"

#include "framework/framework_test.h"
#include "framework/http/reward_response.h"
#include "support/test_server.h"

namespace {

using Brasswick::Http::HttpRequestCore;
using platform::HttpResponse;
using testing::ElementsAre;
using testing::Pair;
using testing::StartsWith;

class HttpRequestCoreTest : public FrameworkTest {
protected:
    HttpRequestCoreTest() { server.Route("/echo", "fine"); }

    // Waits for the request to finish, then polls so that keep runs. The stored answer is taken
    // out, so a request that never calls back makes value() throw and cannot pass with the
    // previous reply.
    HttpResponse Answer() {
        platform::Http().WaitForRequests(10);
        device->Poll();
        return std::exchange(answer, std::nullopt).value();
    }

    TestServer server;
    HttpRequestCore& web = *HttpRequestCore::Instance();
    std::optional<HttpResponse> answer;
    HttpRequestCore::Callback keep = [this](const HttpResponse& response) { answer = response; };
};

TEST_F(HttpRequestCoreTest, AQueryKeepsItsOrderAndIsEncodedOnce) {
    // A GET without a callback is not sent at all: the server must see one request, the next one.
    web.HTTPGET(server.Url("/unwanted"), {});
    web.HTTPGET(server.Url("/echo"), {{"z y", "a&b=c 100%"}, {"a", "é"}}, keep);

    EXPECT_EQ(Answer().text, "fine");
    ASSERT_EQ(server.Requests().size(), 1u);
    // The pairs stay in the order given, not sorted. Reserved characters are escaped once, a space
    // becomes %20, and é becomes its two UTF-8 bytes.
    EXPECT_EQ(server.Requests()[0].target, "/echo?z%20y=a%26b%3Dc%20100%25&a=%C3%A9");
}

TEST_F(HttpRequestCoreTest, FormsAndSectionsArePostedAndPatched) {
    const HttpRequestCore::Sections sections{{"code", "a&b c"}, {"text", "1\n2"}};
    const platform::HttpForm form{sections};
    const std::string url = server.Url("/echo");
    // Held as functions, so each request is sent only after the one before it was answered, and
    // back() is its record. An HttpForm goes out url-encoded and Sections as multipart, yet the
    // server must read the same fields from both.
    const std::tuple<std::function<void()>, std::string, std::string> cases[]{
        {[&] { web.HTTPPOST(url, form, keep); }, "POST", "application/x-www-form-urlencoded"},
        {[&] { web.HTTPPOST(url, sections, keep); }, "POST", "multipart/form-data"},
        {[&] { web.HTTPPATCH(url, form, keep); }, "PATCH", "application/x-www-form-urlencoded"},
        {[&] { web.HTTPPATCH(url, sections, keep); }, "PATCH", "multipart/form-data"},
    };
    for (const auto& [send, method, contentType] : cases) {
        send();
        EXPECT_FALSE(Answer().Failed());
        const TestServer::Request seen = server.Requests().back();
        EXPECT_EQ(seen.method, method);
        EXPECT_THAT(seen.contentType, StartsWith(contentType));
        EXPECT_THAT(seen.fields, ElementsAre(Pair("code", "a&b c"), Pair("text", "1\n2")));
    }
}

TEST_F(HttpRequestCoreTest, FailuresReachTheCallbackToo) {
    server.Route("/broken", "sorry", 503);
    web.HTTPGET(server.Url("/broken"), keep);
    const HttpResponse refusal = Answer();
    EXPECT_TRUE(refusal.Failed());
    EXPECT_EQ(refusal.status, 503);
    EXPECT_EQ(refusal.text, "sorry");

    // Nobody answers here, so there is no HTTP status: 0 tells this from a refusal by a server,
    // which keeps its status and text.
    web.HTTPGET(TestServer::RefusingUrl(), keep);
    const HttpResponse silence = Answer();
    EXPECT_TRUE(silence.Failed());
    EXPECT_EQ(silence.status, 0);
}

TEST(RewardResponseTest, TellsMissingRepliesAndBundlesFromBrokenOnes) {
    // Unknown keys are ignored. Null bundles and an empty text each give an empty optional, while
    // text that is not JSON throws.
    const auto reply = RewardResponseParser::ParseData(R"({"success":1,"bundles":[{"quantity":5}],"extra":0})");
    EXPECT_EQ(reply.value().bundles.value().at(0).quantity, 5);
    EXPECT_FALSE(RewardResponseParser::ParseData(R"({"bundles":null})").value().bundles);
    EXPECT_FALSE(RewardResponseParser::ParseData(""));
    EXPECT_THROW(RewardResponseParser::ParseData("<html>"), engine::JsonError);
}

}  // namespace
