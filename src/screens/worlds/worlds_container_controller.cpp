/*
 * Holds the islands as a wheel, where the selected one stands at 0 degrees and the others are
 * turned out of view. BuildIslands fills the list of worlds and a parallel list of islands once
 * initialization is ready. The select screen then places them with SelectIslandWithoutAnimation
 * and turns the wheel with SelectIsland. Swipes go to that screen's button handlers, so they
 * follow the same rules as presses.
 */
#include "screens/worlds/worlds_container_controller.h"

#include "foundation/boot/initialization_manager.h"
#include "progression/machines/machine_manager.h"
#include "screens/worlds/world_display_controller.h"
#include "screens/worlds/world_list.h"
#include "screens/worlds/world_select_machine_controller.h"
#include "ui/effects/fade_canvas_group_behaviour.h"
#include "ui/popups/popup_manager.h"

namespace {

constexpr float kWobbleDegrees = 9;
constexpr float kWobbleStepsATurn = 3.5f;

// The values of the enum are themselves the angles at which islands rest out of view.
float DegreesOf(IslandMovementDirection direction) {
    return static_cast<float>(direction);
}

}  // namespace

void WorldsContainerController::OnStart() {
    InitializationManager::WhenReady(*this, [this] { BuildIslands(); });
}

void WorldsContainerController::BuildIslands() {
    swipeDetectorController->OnSwipeEvent.Subscribe(*this, &WorldsContainerController::OnSwipe);
    worlds_ = WorldsToShow();
    for (const Machine* world : worlds_)
        machineIslandsObjects.push_back(Template(world->WorldContainerPrefab).Instantiate(GetNode()));
    // Set last, because the select screen waits for it before using either list.
    ready = true;
}

void WorldsContainerController::OnSwipe(SwipeDetectorController::Direction direction) {
    if (!IsRunning() || PopupManager::Instance()->GetOpenPopupsAmount() > 0) return;
    // Swiping left pushes the island out to the left, as the right button does.
    if (direction == SwipeDetectorController::Direction::LEFT) worldSelectMachineController->OnRightButtonPressed();
    if (direction == SwipeDetectorController::Direction::RIGHT) worldSelectMachineController->OnLeftButtonPressed();
}

void WorldsContainerController::SelectIslandWithoutAnimation(int index) {
    selectedIndex = index;
    for (int i = 0; i < IslandCount(); ++i) {
        const Ref<Node> island = machineIslandsObjects[i];
        // A world may have no island; its empty slot keeps the two lists in step.
        if (!island) continue;
        if (i == index) {
            island->SetActive(true).SetRotation(0);
        } else {
            // Earlier worlds wait on the left and later ones on the right, the sides they leave
            // by, so they come in from there.
            island->SetRotation(DegreesOf(i < index ? IslandMovementDirection::LEFT : IslandMovementDirection::RIGHT));
            if (const auto fader = island->Get<FadeCanvasGroupBehaviour>()) fader->DoFadeOut(0);
        }
        if (const auto display = island->Get<WorldDisplayController>())
            display->DisplayWorld(MachineManager::Instance()->IsMachineDisplayable(worlds_[i]->id));
    }
}

// Returns the index now selected, which may differ from the one asked for.
int WorldsContainerController::SelectIsland(int index, IslandMovementDirection directionForGoingOut) {
    if (index == selectedIndex) return index;
    const auto isOnWheel = [this](int i) { return i >= 0 && i < IslandCount(); };
    // Goes on in the direction of travel past empty slots: from 2, with no island at 3, it reaches
    // 4.
    const int step = directionForGoingOut == IslandMovementDirection::RIGHT ? -1 : 1;
    while (isOnWheel(index) && !machineIslandsObjects[index]) index += step;
    // With five worlds, asking for 5 from 4 wobbles the island and returns 4.
    if (!isOnWheel(index)) {
        DoNoMoreIslandsAnimation(index < 0 ? IslandMovementDirection::LEFT : IslandMovementDirection::RIGHT);
        return selectedIndex;
    }

    if (const Ref<Node> old = machineIslandsObjects[selectedIndex]) Turn(*old, DegreesOf(directionForGoingOut), false);
    Turn(*machineIslandsObjects[index], 0, true);
    return selectedIndex = index;
}

void WorldsContainerController::Turn(Node& island, float degrees, bool comingIn) {
    // The fade takes half the turn's time.
    if (const auto fader = island.Get<FadeCanvasGroupBehaviour>())
        fader->DoFade(comingIn ? 1 : 0, animationDuration / 2);
    // A turn or wobble still running would fight over the rotation.
    tween::KillAll(island);
    tween::Rotate(island, degrees, animationDuration).SetEase(animationEase);
}

void WorldsContainerController::DoNoMoreIslandsAnimation(IslandMovementDirection direction) {
    const Ref<Node> island = machineIslandsObjects[selectedIndex];
    if (!island) return;
    tween::KillAll(*island);
    // Below the first world it tips the negative way first, past the last one the positive way.
    const float first = direction == IslandMovementDirection::RIGHT ? kWobbleDegrees : -kWobbleDegrees;
    const Sequence wobble(*island);
    // Swings to 9 degrees, to 9 on the other side and back to 0. The three steps take 3 / 3.5, or
    // about 0.86, of a turn's time.
    for (const float degrees : {first, -first, 0.0f})
        wobble.Append(
            tween::Rotate(*island, degrees, animationDuration / kWobbleStepsATurn).SetEase(Ease::InOutBounce));
}

void WorldsContainerController::PlayUnlockAnimation(int index, std::function<void()> onFinishAnimations) {
    if (index < 0 || index >= IslandCount()) return;
    const Ref<Node> island = machineIslandsObjects[index];
    const auto display = island ? island->Get<WorldDisplayController>() : nullptr;
    // Without an island to animate the callback runs at once, since the select screen waits for it
    // to free its buttons.
    display ? display->UnlockWorldWithFanfare(std::move(onFinishAnimations)) : onFinishAnimations();
}
