#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A real web server on a free loopback port. It answers on threads of its own, and with 404 where it has no route.
class TestServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string target;  // The path with its query, as it was sent.
        std::string contentType;
        std::string body;
        std::map<std::string, std::string> fields;  // Decoded: those of the query and of either kind of form.
    };
    struct Reply {
        std::string body;
        int status = 200;
        bool chunked = false;  // Sent without saying its length first.
        bool drips = false;    // Chunked, and never done: after the headers a byte comes every kDripEvery.
        // When set, the body comes chunked, this many bytes every tenth of a second.
        std::size_t bytesPerTenth = 0;
    };
    using Handler = std::function<Reply(const Request&)>;
    static constexpr std::chrono::milliseconds kDripEvery{20};

    TestServer();
    ~TestServer();

    std::string Url(const std::string& path = "") const;
    // An address at which nothing listens.
    static std::string RefusingUrl();

    // For any method. A later route for a path replaces the earlier one.
    void Route(const std::string& path, Handler handler);
    void Route(const std::string& path, const std::string& body, int status = 200);
    std::vector<Request> Requests() const;
    // The bytes of every dripping reply that the client took before it gave up: how long it bore the stall, counted.
    std::size_t Drips() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
