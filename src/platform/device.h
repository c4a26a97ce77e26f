#pragma once

#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace platform {

// The game cannot start. The message is one line for the person who started it.
struct StartupError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Something the device does for the game.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    // Once a frame, on the main thread.
    virtual void Poll() {}
};

// Owns the services. The newest device is the current one, which the accessor beside each service's interface reads:
// Prefs(), Files(), Clock(), Http() and so on.
//
// A new service is an interface derived from Service, its accessor, and one Add line in MakeDesktopDevice.
class Device {
public:
    Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();  // Ends the services newest first, so each may use those added before it.

    static Device& Current();

    // Get finds the service by its interface and by its own type. A later one hides an earlier one.
    template <class Interface, class Implementation = Interface, class... Args>
    Implementation& Add(Args&&... args) {
        auto service = std::make_unique<Implementation>(std::forward<Args>(args)...);
        Implementation& added = *service;
        entries_.push_back({&typeid(Interface), &typeid(Implementation), std::move(service)});
        return added;
    }

    template <class T>
    T& Get() const {
        return static_cast<T&>(Find(typeid(T)));
    }

    void Poll();

private:
    struct Entry {
        const std::type_info* interface;
        const std::type_info* implementation;
        std::unique_ptr<Service> service;
    };

    Service& Find(const std::type_info& type) const;

    std::vector<Entry> entries_;
};

// A service of the current device. Tests reach a stand-in's switches this way: Get<SimulatedClock>().
template <class T>
T& Get() {
    return Device::Current().Get<T>();
}

}  // namespace platform
