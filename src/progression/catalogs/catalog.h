#pragma once

#include "foundation/boot/initialization_manager.h"
#include "foundation/singleton.h"

// A manager over one list of rows, which it loads when the boot has finished or when it is first asked.
template <class Manager, class Row>
class Catalog : public Singleton<Manager> {
public:
    void Init() {
        rows_ = LoadRows();
        ready = true;
    }
    bool IsReady() const { return ready; }

    void OnStart() override {
        InitializationManager::WhenReady(*this, [this] { All(); });
    }

    bool ready = false;

protected:
    virtual std::vector<const Row*> LoadRows() const = 0;

    const std::vector<const Row*>& All() {
        if (!ready) Init();
        return rows_;
    }

private:
    std::vector<const Row*> rows_;
};
