#include <gmock/gmock.h>

#include "platform/http_owned.h"
#include "support/error_log.h"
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

    static HttpResponse Fetch(HttpRequest request) {
        const HttpCall call = Http().Send(std::move(request));
        EXPECT_FALSE(call.IsDone());
        Http().WaitForRequests(kPatience);
        return call.Response();
    }

    ErrorLog errors;
    TestServer server;
    TestDevice device;
    std::vector<std::string> warnings;
    engine::log::Listener listener{[this](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Warning) warnings.emplace_back(line);
    }};
};

TEST_F(HttpTest, EveryKindOfBodyArrives) {
    const std::string url = server.Url("/in");
    server.Route("/in", "thanks");
    HttpForm form;
    form.AddField("b", "x&y=ñ");
    form.AddField("a", "1");

    EXPECT_THAT(Fetch(HttpRequest::Get(url + "?q=1")), FieldsAre(_, 200, "", "thanks"));
    Fetch(HttpRequest::Post(url, form));
    Fetch(HttpRequest::PostJson(url, "{}"));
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
    for (const char* url : {"", "/api/claim", "file:///etc/passwd"})
        EXPECT_TRUE(Fetch(HttpRequest::Get(url)).Failed()) << url;
}

TEST_F(HttpTest, AReplyLongerThanItsRequestAllowsIsRefusedWhetherItsLengthIsDeclaredOrNot) {
    const std::string longest(kMostReplyBytes, 'x');
    for (const bool chunked : {false, true}) {
        server.Route("/long", [&](const auto&) { return TestServer::Reply{longest + "x", 200, chunked}; });
        server.Route("/longest", [&](const auto&) { return TestServer::Reply{longest, 200, chunked}; });
        auto shorter = HttpRequest::Get(server.Url("/longest"));
        shorter.mostReplyBytes = 10;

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
    EXPECT_THAT(warnings, ElementsAre(tooLong, tooShort, tooLong, tooShort));
}

TEST_F(HttpTest, ARequestGivesUpOnAServerThatSendsAByteNowAndThenEvenWhenItAskedForLonger) {
    Http().longestRequestMilliseconds = 200;
    server.Route("/drip", [](const auto&) { return TestServer::Reply{.drips = true}; });
    const std::string url = server.Url("/drip");
    for (const int asked : {0, kLongestRequestMilliseconds * 2}) {
        auto request = HttpRequest::Get(url);
        request.timeoutMilliseconds = asked;
        EXPECT_THAT(Fetch(request), FieldsAre(url, 0, "The server took too long", "")) << asked;
    }
    const auto ranOut = testing::MatchesRegex("The request to " + url + " ran out of time after [0-9]+\\.[0-9] s");
    EXPECT_THAT(warnings, ElementsAre(ranOut, ranOut));
}

TEST_F(HttpTest, ACallbackDiesWithItsOwnerAndFailsAlone) {
    std::vector<std::string> heard;
    const auto request = HttpRequest::Get("");
    SendRequest(engine::Object(), request, [&](const auto&) { heard.emplace_back("owner gone"); });
    Http().Send(request, [&](const auto&) { heard.emplace_back("cancelled"); }).Cancel();
    Http().Send(request, [](const auto&) { throw std::runtime_error("bad reply"); });
    Http().Send(request, [&](const auto&) { heard.emplace_back("last"); });
    device.Advance(0);

    EXPECT_THAT(heard, ElementsAre("last"));
    EXPECT_THAT(errors.Take(), ElementsAre(testing::HasSubstr("bad reply")));
}

}  // namespace
