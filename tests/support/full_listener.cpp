#include "support/full_listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {

// More than the kernel queues for a listener with no backlog, in any of its ways of counting.
constexpr int kFillers = 4;

}  // namespace

FullListener::FullListener() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    auto* plain = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, plain, length) != 0 || listen(listener_, 0) != 0 || getsockname(listener_, plain, &length) != 0)
        throw std::runtime_error("No loopback port is free");
    for (int i = 0; i < kFillers; ++i) {
        const int filler = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        connect(filler, plain, length);  // In progress, or queued: either way it takes a place.
        queued_.push_back(filler);
    }
    url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

FullListener::~FullListener() {
    for (const int filler : queued_) close(filler);
    close(listener_);
}
