#pragma once

#include <string>
#include <vector>

// A loopback address whose listener never accepts and whose queue is full, so that a connection to it never
// completes: the kernel drops each new attempt until the client gives up.
class FullListener {
public:
    FullListener();
    ~FullListener();
    FullListener(const FullListener&) = delete;
    FullListener& operator=(const FullListener&) = delete;

    std::string Url() const { return url_; }

private:
    int listener_ = -1;
    std::vector<int> queued_;
    std::string url_;
};
