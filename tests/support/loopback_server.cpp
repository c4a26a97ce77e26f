/*
 * Runs an httplib server on a thread of its own and answers from a table of replies looked up by
 * path. One mutex guards that table and the list of requests, since handlers run on the server's
 * threads while a test calls Reply and Requests.
 */
#include "support/loopback_server.h"

#include <httplib.h>

struct LoopbackServer::State {
    void Handle(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex);
        std::string body = request.body;
        // httplib keeps the parts in a multimap, so they are listed by name and not in the order
        // sent.
        for (const auto& [name, part] : request.files) body += name + "=" + part.content + ";";
        requests.push_back({request.method, request.target, request.get_header_value("Content-Type"), body});

        // Looked up without the query: "/a?x=1" gets the reply set for "/a", though its target is
        // kept whole.
        const auto reply = replies.find(request.path);
        response.status = reply == replies.end() ? 404 : reply->second.first;
        if (reply != replies.end()) response.set_content(reply->second.second, "application/json");
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::map<std::string, std::pair<int, std::string>> replies;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        state_->Handle(request, response);
    };
    state_->server.Get(".*", handle).Post(".*", handle).Patch(".*", handle).set_keep_alive_max_count(1);
    state_->port = state_->server.bind_to_any_port("127.0.0.1");
    // The constructor then waits until the server runs, because stop() has no effect before that
    // and the destructor's join would never return.
    state_->thread = std::thread([this] { state_->server.listen_after_bind(); });
    while (!state_->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    state_->server.stop();
    state_->thread.join();
}

std::string LoopbackServer::Address() const {
    return "http://127.0.0.1:" + std::to_string(state_->port);
}

void LoopbackServer::Reply(const std::string& path, std::string text, int status) {
    const std::scoped_lock lock(state_->mutex);
    state_->replies[path] = {status, std::move(text)};
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->requests;
}
