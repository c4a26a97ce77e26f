/*
 * Exercises the client behind Http() against a test server, checking three things: the reply that
 * comes back, the request that the server saw, and the warnings that were logged. Nearly every
 * transfer goes through Fetch, which sends one request, waits and returns the reply, so requests
 * run one after another. The transfer limits are also checked as plain arithmetic, with nothing
 * sent. The stall tests swap in a client with shorter patience, so that giving up takes seconds.
 */
#include <gmock/gmock.h>

#include "platform/desktop/curl_http.h"
#include "platform/http_owned.h"
#include "platform/transfer_limits.h"
#include "support/error_log.h"
#include "support/full_listener.h"
#include "support/test_device.h"
#include "support/test_server.h"

using namespace platform;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;

namespace {

class HttpTest : public testing::Test {
protected:
    static constexpr double kPatience = 30;

    // Copies the address first, because the request is moved away and a failure message still
    // needs it. The call must not be done straight after Send, even for an address that cannot
    // work: a reply arrives only while waiting. If time runs out, the test is marked as failed and
    // gets an empty reply, so an unfinished call is never asked for its response.
    static HttpResponse Fetch(HttpRequest request) {
        const std::string url = request.url;
        const HttpCall call = Http().Send(std::move(request));
        EXPECT_FALSE(call.IsDone());
        Http().WaitForRequests(kPatience);
        if (!call.IsDone()) ADD_FAILURE() << url << " is still waiting after " << kPatience << " s";
        return call.IsDone() ? call.Response() : HttpResponse{};
    }

    ErrorLog errors;
    TestServer server;
    TestDevice device;
    std::vector<std::string> warnings;
    // Declared after the vector that it fills: members are destroyed in reverse order, so the
    // listener is gone before warnings is.
    engine::log::Listener listener{[this](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Warning) warnings.emplace_back(line);
    }};
};

TEST_F(HttpTest, EveryKindOfBodyArrives) {
    const std::string url = server.Url("/in");
    server.Route("/in", "thanks");
    HttpForm form;
    // Added before "a" to show that fields go out in the order of adding, not sorted. The value
    // needs escaping: & becomes %26, = becomes %3D, and ñ becomes its two UTF-8 bytes, %C3%B1.
    form.AddField("b", "x&y=ñ");
    form.AddField("a", "1");

    EXPECT_THAT(Fetch(HttpRequest::Get(url + "?q=1")), FieldsAre(_, 200, "", "thanks"));
    Fetch(HttpRequest::Post(url, form));
    Fetch(HttpRequest::PostJson(url, "{}"));
    // A file turns the same form from URL-encoded into multipart. A multipart body holds a
    // boundary that the test cannot know, so only the start of the content type and the parsed
    // parts are compared.
    form.AddFile("file", "bytes", "save.txt");
    Fetch(HttpRequest::Patch(url, form));

    const std::map<std::string, std::string> parts{{"a", "1"}, {"b", "x&y=ñ"}, {"file", "bytes"}};
    EXPECT_THAT(server.Requests(),
                ElementsAre(FieldsAre("GET", _, "/in?q=1", "", "", _),
                            FieldsAre("POST", _, "/in", "application/x-www-form-urlencoded", "b=x%26y%3D%C3%B1&a=1", _),
                            FieldsAre("POST", _, "/in", "application/json", "{}", _),
                            FieldsAre("PATCH", _, "/in", testing::StartsWith("multipart/"), _, parts)));
}

TEST_F(HttpTest, FailuresAreReplies) {
    EXPECT_THAT(Fetch(HttpRequest::Get(server.Url("/nothing"))), FieldsAre(_, 404, "HTTP 404", _));
    // The second has no scheme or host and the third is not HTTP. They still have to pass through
    // Fetch and come back as failed replies, not as exceptions.
    for (const char* url : {"", "/api/claim", "file:///etc/passwd"})
        EXPECT_TRUE(Fetch(HttpRequest::Get(url)).Failed()) << url;
}

TEST_F(HttpTest, AReplyLongerThanItsRequestAllowsIsRefusedWhetherItsLengthIsDeclaredOrNot) {
    // Exactly the limit is accepted and one byte more is refused, so the two routes pin the
    // boundary from both sides.
    const std::string longest(kMostReplyBytes, 'x');
    // A chunked reply declares no length up front, so the client can only find out that it is too
    // long by counting what arrives.
    for (const bool chunked : {false, true}) {
        server.Route("/long", [&](const auto&) { return TestServer::Reply{longest + "x", 200, chunked}; });
        server.Route("/longest", [&](const auto&) { return TestServer::Reply{longest, 200, chunked}; });
        // The same reply that passes under the default limit is refused here, which shows that the
        // limit belongs to the request.
        auto shorter = HttpRequest::Get(server.Url("/longest"));
        shorter.mostReplyBytes = 10;

        // The status stays 200 although the reply is refused, and the text is empty: no partial
        // body is handed on.
        EXPECT_THAT(Fetch(HttpRequest::Get(server.Url("/long"))),
                    FieldsAre(_, 200, "The reply is longer than 1048576 bytes", ""))
            << chunked;
        EXPECT_EQ(Fetch(HttpRequest::Get(server.Url("/longest"))).text.size(), kMostReplyBytes) << chunked;
        EXPECT_THAT(Fetch(shorter), FieldsAre(_, 200, "The reply is longer than 10 bytes", "")) << chunked;
    }
    const auto refused = [&](const char* path, const char* most) {
        return testing::AllOf(testing::StartsWith("The reply from " + server.Url(path) + " was refused"),
                              testing::EndsWith(most));
    };
    const auto tooLong = refused("/long", "more than 1048576 bytes"),
               tooShort = refused("/longest", "more than 10 bytes");
    // Two refusals in each of the two passes make four warnings. The reply of exactly the limit
    // adds none.
    EXPECT_THAT(warnings, ElementsAre(tooLong, tooShort, tooLong, tooShort));

    // A picture's address comes from the promotion's configuration, so the log quotes only its start.
    warnings.clear();
    server.Route("/address", "more than ten bytes");
    // The address alone is over 5,000 characters, so a warning under 300 can only hold a part of
    // it. The 19-byte reply exceeds the limit of 10 and so sets the warning off.
    auto longAddress = HttpRequest::Get(server.Url("/address") + "?" + std::string(5000, 'q'));
    longAddress.mostReplyBytes = 10;
    Fetch(longAddress);
    EXPECT_THAT(warnings, ElementsAre(testing::SizeIs(testing::Lt(300))));
}

// The whole time is 10 s to connect, 30 s of stall and the bytes of both directions at 32 bytes a
// millisecond. A plain GET may bring 1,048,576 bytes, hence 32,768 ms; an upload of the same size
// doubles that, and a reply of 8 MiB takes 262,144 ms. A request's own shorter timeout caps both
// the connection and the whole.
TEST(TransferLimitsTest, EveryRequestMayConnectForTenSecondsStallForThirtyAndMoveAllItMayAtASlowMobileRate) {
    using std::chrono::milliseconds;
    auto upload = HttpRequest::PostJson("http://a", std::string(kMostReplyBytes, 'x'));
    auto picture = HttpRequest::Get("http://a");
    picture.mostReplyBytes = 8 << 20;
    auto hasty = HttpRequest::Get("http://a");
    hasty.timeoutMilliseconds = 6000;
    const struct {
        HttpRequest request;
        milliseconds connect;
        milliseconds whole;
    } cases[]{
        {HttpRequest::Get("http://a"), milliseconds(10'000), milliseconds(40'000 + 32'768)},
        {upload, milliseconds(10'000), milliseconds(40'000 + 65'536)},
        {picture, milliseconds(10'000), milliseconds(40'000 + 262'144)},
        {hasty, milliseconds(6'000), milliseconds(6'000)},
    };
    for (const auto& [request, connect, whole] : cases) {
        const TransferLimits limits = LimitsFor(request);
        EXPECT_EQ(limits.connect, connect) << request.mostReplyBytes;
        EXPECT_EQ(limits.whole, whole) << request.mostReplyBytes;
        EXPECT_EQ(limits.slowestBytesPerSecond, 1000u);
        EXPECT_EQ(limits.stallWindow, std::chrono::seconds(30));
    }
}

class StalledHttpTest : public HttpTest {
protected:
    // Two seconds, since the client measures the pace once a second: a window of one could end a steady transfer
    // before its first measure.
    // A client added later hides the shipped one.
    StalledHttpTest() {
        Device::Current().Add<HttpClient, CurlHttp>(
            StallPatience{std::chrono::seconds(2), std::chrono::milliseconds(200)});
    }

    // The address is read as part of the pattern, so its dots match any character. The time
    // differs from run to run, and only its form with one decimal is checked.
    testing::Matcher<std::string> RanOut(const std::string& url) const {
        return testing::MatchesRegex("The request to " + url + " ran out of time after [0-9]+\\.[0-9] s");
    }
};

TEST_F(StalledHttpTest, AServerThatSendsAByteNowAndThenOrNeverTakesTheConnectionIsGivenUp) {
    server.Route("/drip", [](const auto&) { return TestServer::Reply{.drips = true}; });
    const FullListener full;
    for (const std::string& url : {server.Url("/drip"), full.Url()}) {
        auto request = HttpRequest::Get(url);
        request.timeoutMilliseconds = 600'000;  // More than the client allows.
        EXPECT_THAT(Fetch(request), FieldsAre(url, 0, "The server took too long", "")) << url;
    }
    EXPECT_THAT(warnings, ElementsAre(RanOut(server.Url("/drip")), RanOut(full.Url())));
    // The shipped window would give the drip up too, after some 1,500 drips: the drips count which window held.
    EXPECT_LT(server.Drips(), static_cast<std::size_t>(std::chrono::seconds(5) / TestServer::kDripEvery));
}

TEST_F(StalledHttpTest, AReplyThatComesSlowlyButAboveTheFloorArrivesWholeThoughItTakesLongerThanTheWindow) {
    // 10 kB a second, ten times the floor, for two windows.
    const std::string body(40'000, 'x');
    server.Route("/slow", [&](const auto&) { return TestServer::Reply{.body = body, .bytesPerTenth = 1000}; });
    EXPECT_THAT(Fetch(HttpRequest::Get(server.Url("/slow"))), FieldsAre(_, 200, "", body));
    EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(HttpTest, ACallbackDiesWithItsOwnerAndFailsAlone) {
    std::vector<std::string> heard;
    const auto request = HttpRequest::Get("");
    // The owner is a temporary that dies at the end of this statement, before any reply is
    // delivered, so its callback must stay silent.
    SendRequest(engine::Object(), request, [&](const auto&) { heard.emplace_back("owner gone"); });
    Http().Send(request, [&](const auto&) { heard.emplace_back("cancelled"); }).Cancel();
    // Sent before the last request on purpose: the exception must end up in the error log and not
    // keep the next callback from running.
    Http().Send(request, [](const auto&) { throw std::runtime_error("bad reply"); });
    Http().Send(request, [&](const auto&) { heard.emplace_back("last"); });
    device.Advance(0);

    EXPECT_THAT(heard, ElementsAre("last"));
    EXPECT_THAT(errors.Take(), ElementsAre(testing::HasSubstr("bad reply")));
}

}  // namespace
