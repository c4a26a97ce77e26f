#pragma once

#include <string>

#include "engine/prelude.h"
#include "foundation/singleton.h"

// Where a toy's share button ends. The game has no share service, so nothing is sent.
class ShareManager : public Singleton<ShareManager> {
public:
    void Share(const std::string& /*text*/, const std::string& /*url*/, const Sprite& /*screenShot*/) {}
};
