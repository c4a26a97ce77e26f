#pragma once

#include <cmath>
#include <string>

#include "engine/core/fields.h"
#include "engine/core/math.h"

// A rotation as saves hold it. Items turn only in the plane of the screen.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static Quaternion FromDegrees(float degrees) {
        const engine::Vec2 half = engine::Direction(degrees / 2);
        return {0, 0, half.y, half.x};
    }
    float ToDegrees() const { return engine::Degrees(2 * std::atan2(z, w)); }
};

// An item lying in a machine.
struct ItemData {
    engine::Vec3 position{};
    Quaternion rotation;
    std::string itemType;  // "Egg", "Coin", "Gem" or "Pinata".
    std::string dataId;
};

// The same item as it is saved.
struct ItemPlayerData {
    float positionX = 0;
    float positionY = 0;
    float positionZ = 0;
    float quaternionW = 0;
    float quaternionX = 0;
    float quaternionY = 0;
    float quaternionZ = 0;
    std::string itemType;
    std::string dataId;
    ENGINE_FIELDS(positionX, positionY, positionZ, quaternionW, quaternionX, quaternionY, quaternionZ, itemType, dataId)

    static ItemPlayerData From(const ItemData& item) {
        const auto& [at, turn, itemType, dataId] = item;
        return {at.x, at.y, at.z, turn.w, turn.x, turn.y, turn.z, itemType, dataId};
    }
    ItemData ToItem() const {
        return {
            {positionX, positionY, positionZ}, {quaternionX, quaternionY, quaternionZ, quaternionW}, itemType, dataId};
    }
};
