#pragma once

#include "engine/prelude.h"

// Scrolls the list that holds the row until the row shows, as it is after a change of its size.
void ScrollIntoView(Node& row);

// A row whose header unfolds a panel. One row at most is unfolded.
class FoldingRow : public Component {
public:
    void OnClickOption();
    virtual void OpenOption();
    void CloseOption();

    void OnCreate() override;

    Ref<Button> header;
    Ref<Node> Panel;

private:
    static Ref<FoldingRow>& LastPressed() { return RunLocal<Ref<FoldingRow>>(); }
};
