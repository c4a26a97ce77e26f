/*
 * Fills a snapshot's row from its record, folds its details open and shut, and writes edits back
 * to the store. The row keeps only the snapshot's file and looks the record up through Record
 * whenever it has to change it. The labels hold the stored texts and the editors hold the draft:
 * cancelling copies labels to editors, while saving copies editors to the record and then runs
 * Initialize to refresh the labels.
 */
#include "framework/cheats/popup/snapshots/snapshot_ui_element.h"

#include "engine/widgets/input_field.h"
#include "framework/cheats/cheats_manager.h"
#include "framework/cheats/popup/folding_row.h"
#include "framework/cheats/snapshots/snapshot_keys.h"
#include "platform/preferences.h"

namespace Brasswick::OrvelFramework {
namespace {

using namespace ::OrvelFramework::Cheats;

constexpr Color kRestoredColor = Color::Hex(0xffeb04);

struct TypeLook {
    const char* label;
    Color color;
};

// In the order of TypeSH.
constexpr TypeLook kTypeLooks[]{{"Automatic", Color::Hex(0x00ffff)},
                                {"Event", Color::Hex(0xff0000)},
                                {"Local", Color::Black()},
                                {"Downloaded", Color::Hex(0x00ff00)},
                                {"Imported", Color::Hex(0xff00ff)}};

// Bright letters cannot be read on the row's white card without an outline.
void Tint(Label& label, Color color) {
    constexpr float kOutline = 2.2f;
    // Green alone decides. The restored yellow 0xffeb04 has a green of 0xeb, about 0.92, and gets
    // the outline; red 0xff0000 and magenta 0xff00ff have none and do not.
    const bool bright = color.g > 0.5f;
    label.color = color;
    label.style.outline = bright ? kOutline : 0;
}

void ShowType(Label& label, TypeSH type) {
    const auto index = static_cast<std::size_t>(type);
    // A type beyond the table leaves the label as it was. A negative one would turn into a huge
    // index and stop here too.
    if (index >= std::size(kTypeLooks)) return;
    label.SetText(kTypeLooks[index].label);
    Tint(label, kTypeLooks[index].color);
}

}  // namespace

void SnapshotUIElement::OnCreate() {
    header->onClick.Subscribe(*this, &SnapshotUIElement::OnClickOption);
    Edit->onClick.Subscribe(*this, &SnapshotUIElement::OnEdit);
    Save->onClick.Subscribe(*this, &SnapshotUIElement::OnSave);
    Cancel->onClick.Subscribe(*this, &SnapshotUIElement::OnCancel);
    important->onValueChanged.Subscribe(*this, &SnapshotUIElement::OnImportantChanged);
}

void SnapshotUIElement::Initialize(const SnapShot& snapShot) {
    file_ = snapShot.file;
    GetNode().SetName(snapShot.name);
    title->SetText(snapShot.name);
    // The preference is compared with the file and not with the name, which a tester can edit.
    if (platform::Prefs().GetString(snapshot_keys::kRestored) == file_) Tint(*title, kRestoredColor);
    InServer->SetActive(snapShot.IsOnServer());
    idInServer->SetText(std::to_string(snapShot.idServer));
    auhor->SetText(snapShot.author);
    date->SetText(snapShot.Timestamp().ToString());
    description->SetText(snapShot.description);
    version->SetText(snapShot.version);
    os->SetText(snapShot.os);
    branch->SetText(std::to_string(snapShot.branch));
    ShowType(*type, snapShot.type);
    // With a notification, filling a row would call OnImportantChanged and save the database each
    // time.
    important->SetOnWithoutNotify(snapShot.important);
    // Has to follow the title and description above, because it copies those labels into the
    // editors before hiding them.
    OnCancel();
}

SnapShot* SnapshotUIElement::Record() const {
    return CheatsManager::SHDB() ? CheatsManager::SHDB()->Find(file_) : nullptr;
}

void SnapshotUIElement::OpenOption() {
    selected->SetOn(true);
    Panel->SetActive(true);
    // Comes after the panel is shown, so that the row is scrolled to with its details open.
    ScrollIntoView(GetNode());
}

void SnapshotUIElement::CloseOption() {
    selected->SetOn(false);
    // Folding a row drops an unsaved draft, so it opens again with the stored texts and the
    // editors hidden.
    OnCancel();
    Panel->SetActive(false);
}

// Takes effect at once, without waiting for the Save button. If the record has left the store, the
// toggle changes nothing but itself.
void SnapshotUIElement::OnImportantChanged(bool value) {
    SnapShot* record = Record();
    if (!record) return;
    record->important = value;
    CheatsManager::SaveDB();
}

// Without a record nothing is saved and the editors stay open with the draft.
void SnapshotUIElement::OnSave() {
    if (SnapShot* record = Record()) {
        record->name = titleEditor->Text();
        record->description = descriptionEditor->Text();
        CheatsManager::SaveDB();
        // Reads the changed record back into the labels, and closes the editors through its final
        // OnCancel.
        Initialize(*record);
    }
}

void SnapshotUIElement::OnCancel() {
    titleEditor->SetText(title->Text());
    descriptionEditor->SetText(description->Text());
    ShowEditors(false);
}

// Edit and the pair of Save and Cancel are never shown together by this method: one side is hidden
// as the other appears.
void SnapshotUIElement::ShowEditors(bool shown) {
    Edit->GetNode().SetActive(!shown);
    for (const Ref<Button> button : {Save, Cancel}) button->GetNode().SetActive(shown);
    for (const Ref<InputField> editor : {titleEditor, descriptionEditor}) editor->GetNode().SetActive(shown);
    if (shown) ScrollIntoView(GetNode());
}

}  // namespace Brasswick::OrvelFramework
