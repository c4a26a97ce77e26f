#pragma once

#include "engine/prelude.h"

// One tool of the cheat popup. The popup lists every section below its root, and shows one at a time.
class CheatsUISection : public Component {
public:
    virtual void Enable() { GetNode().SetActive(true); }
    virtual void Disable() { GetNode().SetActive(false); }

    void OnCreate() override;  // An override calls this one too.

    std::string name;  // Its entry in the popup's list.
    Event<const std::string&> onResultChanged;

protected:
    // Writes the popup's result line.
    void NotifyResult(const std::string& result) { onResultChanged.Raise(result); }
};
