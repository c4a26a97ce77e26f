/*
 * Builds a dot for each world, clearing the old ones first, and lights the centre of the selected
 * one; an index outside the row lights none.
 */
#include "screens/worlds/dot_pages_controller.h"

void DotPagesController::Init(const Rows<Machine>& machines, int selectedDotIndex) {
    dotsContainer->DestroyChildren();
    dotCenterIMG.clear();
    while (dotCenterIMG.size() < machines.size())
        dotCenterIMG.emplace_back(dotPrefab.Instantiate(*dotsContainer)->Child(0));
    SelectDot(selectedDotIndex);
}

void DotPagesController::SelectDot(int newSelectionIndex) {
    for (int i = 0; i < std::ssize(dotCenterIMG); ++i) dotCenterIMG[i]->SetActive(i == newSelectionIndex);
}
