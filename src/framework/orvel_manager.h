#pragma once

#include <vector>

#include "engine/prelude.h"

namespace Brasswick::CentrilizedManager {

class OrvelToolManager : public Component {
public:
    virtual void Init() = 0;
};

// Finds the framework's managers when it is created, initialises them, and stays for the whole run.
class OrvelManager : public Component {
public:
    static Ref<OrvelManager> Instance();

    template <class T>
    Ref<T> GetManager() const {
        for (const Ref<OrvelToolManager> manager : managers_) {
            if (const Ref<T> found = manager.As<T>()) return found;
        }
        return {};
    }

    void OnCreate() override;

private:
    std::vector<Ref<OrvelToolManager>> managers_;
};

}  // namespace Brasswick::CentrilizedManager
