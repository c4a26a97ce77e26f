#pragma once

#include <string>

#include "engine/prelude.h"

struct PlayerData;

// "Are you sure?", after either answer to the question below.
class PopupConflictingDataConfrimController : public Component {
public:
    Ref<Node> popup;
    Ref<Label> description;

    void Init(const std::string& text, bool replaceLocal);
    void PressYes();
    void PressNo();

private:
    bool replaceLocal_ = false;
};

// Asks which save to keep when the local one is newer than an online one that is about to replace it.
class PopupConflictingDataController : public Component {
public:
    Ref<Node> popup;
    Ref<Label> content;
    Ref<PopupConflictingDataConfrimController> confirmPopup;

    static void Init(const PlayerData& localData, const PlayerData& onlineData);
    static void Show();
    void PressYes();  // Use the online save.
    void PressNo();   // Keep the local one.

private:
    void Confirm(const std::string& question, bool replaceLocal);
};
