/*
 * Picks one of two looks: a checklist shelf goes by the checklist's completion alone, any other
 * shelf by the collection's.
 */
#include "screens/collection/collection_shelf_controller.h"

void CollectionShelfController::SetupDisplay(bool isCollectionCompleted, bool isChecklistShelf,
                                             bool isChecklistCollectionComplete) {
    const bool complete = isChecklistShelf ? isChecklistCollectionComplete : isCollectionCompleted;
    normalContainer->SetActive(!complete);
    awesomeContainer->SetActive(complete);
    if (checklistContainer) checklistContainer->SetActive(isChecklistShelf);
    // On other shelves checklistContainer is already off, and its two variants keep their last
    // state.
    if (!isChecklistShelf) return;
    if (checklistNormalContainer) checklistNormalContainer->SetActive(!complete);
    if (checklistAwesomeContainer) checklistAwesomeContainer->SetActive(complete);
}
