#pragma once

#include <memory>
#include <string>
#include <vector>

// An HTTP server on loopback that gives every request to a path the same reply, and keeps what it was sent.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string target;  // The path with its query.
        std::string contentType;
        std::string body;  // Of a multipart request: "name=content;" for each part.
    };

    LoopbackServer();
    ~LoopbackServer();

    std::string Address() const;  // "http://127.0.0.1:port"
    // A path without a reply answers 404.
    void Reply(const std::string& path, std::string text, int status = 200);
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
