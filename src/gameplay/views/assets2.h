#pragma once

#include <string>

#include "engine/prelude.h"

// Templates among the application's resources, and the copies made of them.
namespace Assets2 {

inline Template GetAsset(std::string assetName) {
    return {std::move(assetName)};
}

// The component T at the root of a new copy; nothing when the template is unknown.
template <class T>
Ref<T> Clone(const Template& asset, Node& parent) {
    return asset.Instantiate<T>(parent);
}

template <class T>
Ref<T> Instantiate(std::string assetName, Node& parent) {
    return Clone<T>(GetAsset(std::move(assetName)), parent);
}

inline void Destroy(Node& object, double delay = 0) {
    delay > 0 ? object.DestroyAfter(delay) : object.Destroy();
}

}  // namespace Assets2
