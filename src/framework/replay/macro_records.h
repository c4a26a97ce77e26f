#pragma once

#include <optional>
#include <string>

#include "framework/cheats/server/server_records.h"

namespace OrvelFramework::Cheats::server {

// A replay script as the cheats server keeps it.
struct Macro {
    std::string ToString() const;

    int idMacro = 0;
    std::string name;
    std::string description;
    std::optional<Device> device;
    std::string version;
    std::string creationTime;
    std::string macro;
    ENGINE_FIELDS(idMacro, name, description, device, version, creationTime, macro)
};

// The reply to a download, in which the macro takes the place of the usual message.
struct MacroData : Response {
    std::optional<Macro> message;
    ENGINE_FIELDS(success, code, message, insertId)
};

}  // namespace OrvelFramework::Cheats::server
