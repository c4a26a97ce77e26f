#pragma once

#include "engine/prelude.h"
#include "framework/cheats/snapshots/snap_shot.h"

namespace Brasswick::OrvelFramework {

// The row of one snapshot. Opening it selects it, and shows its details, which can be edited.
class SnapshotUIElement : public Component {
public:
    using SnapShot = ::OrvelFramework::Cheats::SnapShot;

    void Initialize(const SnapShot& snapShot);
    SnapShot* Record() const;  // Null once it has left the store.

    void OnClickOption() { Panel->IsActive() ? CloseOption() : OpenOption(); }
    void OpenOption();
    void CloseOption();
    void OnImportantChanged(bool value);
    void OnEdit() { ShowEditors(true); }
    void OnSave();
    void OnCancel();

    void OnCreate() override;

    Ref<Button> header;
    Ref<Label> title, branch, idInServer, auhor, date, description, version, os, type;
    Ref<Toggle> selected;
    Ref<Toggle> important;
    Ref<InputField> titleEditor, descriptionEditor;
    Ref<Button> Edit, Save, Cancel;
    Ref<Node> InServer;
    Ref<Node> Panel;

private:
    void ShowEditors(bool shown);

    std::string file_;
};

}  // namespace Brasswick::OrvelFramework
