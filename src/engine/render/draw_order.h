#pragma once

#include <functional>
#include <vector>

#include "engine/render/graphic.h"
#include "engine/scene/node.h"

namespace engine {

// Brings the layout up to date, then visits every running component in tree order.
void VisitPlaced(const std::function<void(Component&, const Placement&)>& visit);

template <class T>
struct Placed {
    T* component;
    Placement placement;
};

// The running components of a class, from the back of the screen to the front.
template <class T>
std::vector<Placed<T>> InDrawOrder() {
    std::vector<Placed<T>> all;
    VisitPlaced([&](Component& component, const Placement& placement) {
        if (T* found = dynamic_cast<T*>(&component)) all.push_back({found, placement});
    });
    std::ranges::stable_sort(all, {}, [](const Placed<T>& placed) { return placed.placement.order; });
    return all;
}

// Everything that the screen shows now.
std::vector<Quad> CollectQuads();

}  // namespace engine
