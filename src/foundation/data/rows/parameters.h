#pragma once

#include "foundation/data/base_dao.h"

// A local notification.
struct Notification : BaseDAO {
    std::string id;
    std::string type;  // EGG_TIMER, MACHINE_RESET, RETENTION, FREE_SLOT or DAILY_TASK.
    int time = 0;      // RETENTION: seconds until it shows. MACHINE_RESET: the variant, 0 or 1.
    std::string title;
    std::string message;
    ENGINE_FIELDS(id, type, time, title, message)
};

struct Route : BaseDAO {
    std::string route;
    std::string uri;
    ENGINE_FIELDS(route, uri)
};

struct Achievement : BaseDAO {
    std::string name;
    std::string id;
    std::string type;
    int amount = 0;
    ENGINE_FIELDS(name, id, type, amount)

    static Rows<Achievement> GetAll();
};

struct Passcode : BaseDAO {
    std::string passcode;
    std::string gives;
    int amount = 0;
    std::string rewardId;
    ENGINE_FIELDS(passcode, gives, amount, rewardId)
};

// The coins that a rewarded video pays from this many owned toys on.
struct AdCoinsPerToys : BaseDAO {
    int amountOfToys = 0;
    int coinsReward = 0;
    ENGINE_FIELDS(amountOfToys, coinsReward)
};

// The icon of a badge in the machine scene.
struct IndicatorIcons : BaseDAO {
    std::string id;
    std::string popupToOpen;
    std::string prefab;
    ENGINE_FIELDS(id, popupToOpen, prefab)
};
