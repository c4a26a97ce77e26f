#pragma once

#include <sys/types.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

// The real driver, in a process of its own. Its log is thrown away; each answer counts the errors.
class DriverProcess {
public:
    explicit DriverProcess(std::vector<std::string> arguments);
    ~DriverProcess();
    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;

    // Nothing once the process is gone.
    std::optional<nlohmann::json> Ask(const std::string& command);
    void Kill() const;  // From any thread.

private:
    pid_t id_ = 0;
    int line_ = -1;  // Its standard input and output.
};
