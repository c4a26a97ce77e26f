#pragma once

#include <memory>

// The yardstick for a drawn frame: plain SDL and Box2D in a window of their own, with two full-screen layers, 58
// sprites and 18 bodies, and nothing of the engine.
class BareLoop {
public:
    BareLoop();
    ~BareLoop();

    void Frame();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};
