#include "platform/device.h"

#include <string>

#include "engine/core/log.h"

namespace platform {
namespace {

std::vector<Device*> living;

}  // namespace

Device::Device() {
    living.push_back(this);
}

Device::~Device() {
    while (!entries_.empty()) {
        const auto newest = std::move(entries_.back().service);
        entries_.pop_back();
    }
    std::erase(living, this);
}

Device& Device::Current() {
    if (living.empty()) throw std::logic_error("There is no device");
    return *living.back();
}

void Device::Poll() {
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        try {
            entries_[index].service->Poll();
        } catch (const std::exception& error) {
            engine::log::Error("A device service failed: {}", error.what());
        }
    }
}

Service& Device::Find(const std::type_info& type) const {
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        if (*entry->interface == type || *entry->implementation == type) return *entry->service;
    }
    throw std::logic_error(std::string("The device has no service ") + type.name());
}

}  // namespace platform
