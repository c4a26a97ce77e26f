#pragma once

#include <vector>

#include "engine/prelude.h"
#include "foundation/data/rows/machines.h"

// A row of dots, one a world.
class DotPagesController : public Component {
public:
    void Init(const Rows<Machine>& machines, int selectedDotIndex);
    void SelectDot(int newSelectionIndex);

    Ref<Node> dotsContainer;
    Template dotPrefab;  // Its first child shows while the dot is selected.

private:
    std::vector<Ref<Node>> dotCenterIMG;
};
