/*
 * Puts together the replay tool: a keyboard on its own canvas, a node with the components that
 * save, write and read macros, and a draggable record panel. BuildReplaySystem creates the
 * keyboard first, then the macro components that refer to it, then the panel whose Play and
 * Pointers buttons call the reader. The views receive their other buttons, fields and nodes as
 * members.
 */
#include "scenes/replay/replay_tool.h"

#include "framework/replay/input/pan_zoom.h"
#include "framework/replay/input/save_replay_inputs.h"
#include "framework/replay/input/write_replay_inputs.h"
#include "framework/replay/script/read_replay_inputs.h"
#include "framework/replay/ui/drag_and_drop_ui.h"
#include "framework/replay/ui/record_inputs_view.h"
#include "framework/replay/ui/replay_system_view.h"
#include "scenes/cheats/tester_parts.h"
#include "scenes/framework/framework_popups.h"
#include "scenes/replay/virtual_keyboard.h"

using namespace Brasswick::OrvelFramework::ReplayInputsSystem;
using namespace theme;

namespace {

// Stacking order, lowest first: the framework popups, the tool 10 above them and the keyboard 20
// above them, so that it covers the tool when both are open.
constexpr int kToolOrder = kFrameworkPopupOrder + 10;
constexpr int kKeyboardOrder = kToolOrder + 10;

constexpr float kPanelWidth = 300;
constexpr float kPanelTop = 233;  // Above the screen's bottom, at first.
constexpr float kRowWidth = 272;
constexpr float kRowHeight = 48;

void BuildMacroMenu(Node& panel, UI::RecordInputsView& view, ReadReplayInputs& reader) {
    // Two rows of 48 and a gap of 6 make the height of 102. Across, the buttons of 133 at plus and
    // minus 69.5 run from -136 to 136 with 6 between them, and so do the field and the download
    // button below.
    Node& menu = Group(panel, "Macros", At::Sized(kRowWidth, 2 * kRowHeight + 6));
    view.menuMacros = menu;
    constexpr float kMiddle = kRowHeight / 2;
    PillButton(menu, "Play", Plain("Play"), At::Top(kMiddle, {133, kRowHeight}, -69.5f))
        .OnClick(reader, &ReadReplayInputs::ReadCurrentMacro);
    PillButton(menu, "Pointers", Plain("Pointers"), At::Top(kMiddle, {133, kRowHeight}, 69.5f), Hue::Violet)
        .OnClick(reader, &ReadReplayInputs::Test);

    view.macroId = Field(menu, "MacroId", Plain("Macro id"), At::Bottom(kMiddle, {210, kRowHeight}, -31));
    view.macroId->content = InputField::Content::Integer;
    view.downloadMacroButton =
        IconButton(menu, "Download", "Icons/download", At::Bottom(kMiddle, {56, kRowHeight}, 108)).button;
}

void BuildSaveDialog(Node& canvas, UI::RecordInputsView& view) {
    constexpr Vec2 kFieldSize{380, 56};
    // A child of the canvas rather than of the panel, so the dialog does not move when the panel
    // is dragged. Built after the panel, it also lies in front of it.
    Node& dialog = Group(canvas, "SaveMacro").SetActive(false);
    view.saveReplay = dialog;
    Shade(dialog);
    Node& panel = PopupPanel(dialog, {.title = Plain("Save macro"), .size = {460, 350}});
    view.cancelMacroButton = CloseOf(panel);
    view.userName = Field(panel, "Name", Plain("Name"), At::Top(110, kFieldSize));
    view.descriptionFile = Field(panel, "Description", Plain("Description"), At::Top(180, kFieldSize));
    view.uploadMacroButton =
        PillButton(panel, "Upload", Plain("Upload"), At::Bottom(72), Hue::Green, "Icons/cloud").button;
}

void BuildRecordPanel(Node& canvas, ReadReplayInputs& reader) {
    // Hung by its top, so that the handle stays under the finger while the panel grows and shrinks below it.
    Node& panel = Card(canvas, "RecordPanel", At::Bottom(kPanelTop, {kPanelWidth, 200})).SetPivot(anchor::kTop);
    // With fit on, the rows decide the height and the 200 above is just a start. Handle, controls
    // and menu give 36 + 48 + 102, plus two gaps of 6 and 28 of padding: 226, which still fits
    // below a top edge at 233.
    panel.Add<engine::Stack>(engine::Stack::Axis::Column,
                             engine::Stack::Settings{.spacing = 6, .padding = {0, 10, 0, 18}, .fit = true});
    panel.Add<UI::DragAndDropUI>().currentCanvas = canvas.Get<Canvas>();
    auto& view = panel.Add<UI::RecordInputsView>();

    view.topMenu = Group(panel, "Handle", At::Sized(kRowWidth, 36));
    Picture(*view.topMenu, "Grip", "Icons/hand", {{18, 0}, {32, 32}, anchor::kLeft});
    Text(*view.topMenu, "Title", Plain("Replay tool"), At::Fill({40, 0, 40, 0}));

    Node& controls = Group(panel, "Controls", At::Sized(kRowWidth, kRowHeight));
    view.recUI = controls;
    view.timer = Text(controls, "Timer", {}, {{69.5f, 0}, {133, kRowHeight}}, Font::Heading);
    // Record and Stop share this place, so one must be hidden whenever the other shows; Stop
    // starts hidden.
    const At switchPlace{{-69.5f, 0}, {133, kRowHeight}};
    view.recButton = PillButton(controls, "Record", Plain("Record"), switchPlace, Hue::Red).button;
    view.stopRectButton = PillButton(controls, "Stop", Plain("Stop"), switchPlace, Hue::Orange).button;
    view.stopRectButton->GetNode().SetActive(false);

    BuildMacroMenu(panel, view, reader);
    BuildSaveDialog(canvas, view);
}

}  // namespace

void BuildReplaySystem(Node& node) {
    // Before the macro holder, which hides the keyboard's canvas as soon as it is created itself.
    VirtualKeyBoard& keyboard = BuildVirtualKeyboard(Screen(node, "KeyboardCanvas", kKeyboardOrder));

    // The macro components live beside the tool, not inside it, so hiding the tool's canvas does
    // not deactivate them.
    Node& macros = node.AddChild("Macros");
    macros.Add<SaveReplayInputs>().virtualKeyBoard = keyboard;
    macros.Add<WriteReplayInputs>().virtualKeyboard = keyboard;
    auto& reader = macros.Add<ReadReplayInputs>();

    Node& tool = Screen(node, "ReplayTool", kToolOrder).SetActive(false);
    // Sits on the outer node because the tool starts inactive, and whatever shows it must stay
    // active itself.
    node.Add<ReplaySystemView>().replaySystemGO = tool;
    tool.Add<KeyboardOpener>();
    tool.Add<PanZoom>();
    BuildRecordPanel(tool, reader);
}

void BuildReplaySection(Node& sections) {
    auto& view = tester::Section<UI::ReplayToolCheatView>(sections, "Replay", "Replay Tool");
    Node& section = view.GetNode();
    Text(section, "About",
         Plain("Records your touches as a macro, plays it back, and keeps macros on the cheats server. Drag the "
               "panel out of your way."),
         At::Top(80, {400, 130}));
    view.showReplayUI = PillButton(section, "ShowReplayTool", Plain("Show"), At::Top(190, {190, 60}, -102)).button;
    view.hideReplayUI =
        PillButton(section, "HideReplayTool", Plain("Hide"), At::Top(190, {190, 60}, 102), Hue::Red).button;
}
