/*
 * Serves canned or computed replies over real HTTP, so that a client can be tried against slow,
 * endless and missing answers. The constructor binds a port and listens on a thread; each request
 * then goes through State::Answer, which records it, finds the handler for its path and sends the
 * reply in the way it asks. The mutex guards the routes and the recorded requests, which the
 * test's thread and the server's threads share.
 */
#include "support/test_server.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

struct TestServer::State {
    void Answer(const httplib::Request& in, httplib::Response& out) {
        Request request{in.method, in.path, in.target, in.get_header_value("Content-Type"), in.body, {}};
        // The first value of a repeated parameter is kept, but a form section of the same name
        // replaces it in the next line.
        request.fields.insert(in.params.begin(), in.params.end());
        for (const auto& [name, section] : in.files) request.fields[name] = section.content;

        // Held while the handler runs, so handlers run one at a time, and one that called Route or
        // Requests on this server would deadlock. Slow bodies are sent after Answer has returned,
        // without the lock.
        const std::scoped_lock lock(mutex);
        requests.push_back(request);
        const Reply reply = routes.contains(in.path) ? routes.at(in.path)(request) : Reply{"Not found", 404};
        out.status = reply.status;
        // Dripping wins over pacing, and pacing over plain chunks, if a reply sets several.
        if (reply.drips) return Drip(out);
        if (reply.bytesPerTenth > 0) return Pace(out, reply.body, reply.bytesPerTenth);
        if (!reply.chunked) return out.set_content(reply.body, "application/json");
        out.set_chunked_content_provider("application/json", [body = reply.body](std::size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size());
            sink.done();
            return true;
        });
    }

    // Until the client gives up or the server stops.
    void Drip(httplib::Response& out) {
        out.set_chunked_content_provider("application/json", [this](std::size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(kDripEvery);
            // Returning false ends the connection. A byte is counted only once its write has
            // succeeded.
            if (stopping || !sink.write(" ", 1)) return false;
            ++drips;
            return true;
        });
    }

    void Pace(httplib::Response& out, std::string body, std::size_t bytesPerTenth) {
        out.set_chunked_content_provider("application/json",
                                         [this, body, bytesPerTenth](std::size_t sent, httplib::DataSink& sink) {
                                             // `sent` is how much of the body has gone out. With
                                             // 25 bytes at 10 per tenth, the calls send 10, 10 and
                                             // 5, and a fourth finishes; an empty body finishes at
                                             // once.
                                             if (sent == body.size()) {
                                                 sink.done();
                                                 return true;
                                             }
                                             std::this_thread::sleep_for(std::chrono::milliseconds(100));
                                             const std::size_t length = std::min(bytesPerTenth, body.size() - sent);
                                             return !stopping && sink.write(body.data() + sent, length);
                                         });
    }

    httplib::Server server;
    // Atomic, because the slow replies read it without the mutex.
    std::atomic<bool> stopping = false;
    std::atomic<std::size_t> drips = 0;
    int port = 0;
    std::thread listener;
    std::mutex mutex;
    std::map<std::string, Handler> routes;
    std::vector<Request> requests;
};

TestServer::TestServer() : state_(std::make_unique<State>()) {
    httplib::Server& server = state_->server;
    const httplib::Server::Handler answer = std::bind_front(&State::Answer, state_.get());
    server.Get(".*", answer).Post(".*", answer).Patch(".*", answer);
    server.set_keep_alive_max_count(1);  // An idle connection would hold up the server's end.
    // Binding before the thread starts means the port is known, and a failure can be thrown, on
    // the test's own thread. The wait below ensures that the server is running before anyone uses
    // or stops it.
    state_->port = server.bind_to_any_port("127.0.0.1");
    if (state_->port < 0) throw std::runtime_error("No loopback port is free");
    state_->listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

TestServer::~TestServer() {
    // Set first, because a dripping reply would otherwise keep its thread, and so the join,
    // waiting for the client to leave.
    state_->stopping = true;
    state_->server.stop();
    state_->listener.join();
}

std::string TestServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

std::string TestServer::RefusingUrl() {
    return "http://127.0.0.1:1";
}

void TestServer::Route(const std::string& path, Handler handler) {
    const std::scoped_lock lock(state_->mutex);
    state_->routes[path] = std::move(handler);
}

void TestServer::Route(const std::string& path, const std::string& body, int status) {
    Route(path, [body, status](const Request&) { return Reply{body, status}; });
}

std::vector<TestServer::Request> TestServer::Requests() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->requests;
}

std::size_t TestServer::Drips() const {
    return state_->drips;
}
