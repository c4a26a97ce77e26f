#include "platform/device.h"

#include <string>

#include "engine/core/log.h"

namespace platform {
namespace {

Device* current = nullptr;

}  // namespace

Device::Device() {
    current = this;
}

Device::~Device() {
    while (!entries.empty()) {
        const auto newest = std::move(entries.back().service);
        entries.pop_back();
    }
    if (current == this) current = nullptr;
}

Device& Device::Current() {
    if (!current) throw std::logic_error("There is no device");
    return *current;
}

void Device::Poll() {
    for (std::size_t index = 0; index < entries.size(); ++index) {
        try {
            entries[index].service->Poll();
        } catch (const std::exception& error) {
            engine::log::Error("A device service failed: {}", error.what());
        }
    }
}

Service& Device::Find(const std::type_info& type) const {
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (*entry->interface == type || *entry->implementation == type) return *entry->service;
    }
    throw std::logic_error(std::string("The device has no service ") + type.name());
}

}  // namespace platform
