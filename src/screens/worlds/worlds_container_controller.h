#pragma once

#include <functional>
#include <vector>

#include "engine/prelude.h"
#include "foundation/data/rows/machines.h"
#include "ui/widgets/swipe_detector_controller.h"

class WorldSelectMachineController;

// The degrees by which the old island turns away.
enum class IslandMovementDirection { RIGHT = -90, LEFT = 90 };

// The wheel of islands: one stands upright, the others lie a quarter turn to either side.
class WorldsContainerController : public Component {
public:
    bool IsReady() const { return ready; }
    // What the indexes refer to. It stays as it is for the visit, even when a world's time runs out.
    const Rows<Machine>& Worlds() const { return worlds_; }

    void SelectIslandWithoutAnimation(int index);
    // Answers the index that is selected now; past either end the upright island wobbles and stays.
    int SelectIsland(int index, IslandMovementDirection directionForGoingOut);
    void PlayUnlockAnimation(int index, std::function<void()> onFinishAnimations);

    Ease animationEase = Ease::InCubic;
    float animationDuration = 0.29f;
    Ref<WorldSelectMachineController> worldSelectMachineController;
    Ref<SwipeDetectorController> swipeDetectorController;

    void OnStart() override;

private:
    int IslandCount() const { return static_cast<int>(machineIslandsObjects.size()); }
    void BuildIslands();
    void OnSwipe(SwipeDetectorController::Direction direction);
    void Turn(Node& island, float degrees, bool comingIn);
    void DoNoMoreIslandsAnimation(IslandMovementDirection direction);

    Rows<Machine> worlds_;
    std::vector<Ref<Node>> machineIslandsObjects;  // Empty for a world whose island cannot be made.
    int selectedIndex = 0;
    bool ready = false;
};
