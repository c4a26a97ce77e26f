/*
 * Keeps at most one row unfolded through a reference that the rows share, and scrolls a newly
 * opened row into view.
 */
#include "framework/cheats/popup/folding_row.h"

#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"

void ScrollIntoView(Node& row) {
    // The scroll needs positions that already include the changed size.
    engine::UpdateLayout();
    if (const Ref<ScrollView> list = row.GetInParents<ScrollView>()) list->ScrollToShow(row);
}

void FoldingRow::OnCreate() {
    header->onClick.Subscribe(*this, &FoldingRow::OnClickOption);
}

void FoldingRow::OnClickOption() {
    LastPressed().Get() == this ? CloseOption() : OpenOption();
}

void FoldingRow::OpenOption() {
    // CloseOption empties the shared reference, so it has to run before this row is stored there.
    if (LastPressed()) LastPressed()->CloseOption();
    LastPressed() = this;
    Panel->SetActive(true);
    ScrollIntoView(GetNode());
}

void FoldingRow::CloseOption() {
    LastPressed() = nullptr;
    Panel->SetActive(false);
}
