#pragma once

#include <vector>

#include "engine/prelude.h"

// Sends a button that offers a video across the screen, one at a time. Its two kinds differ in how they space them.
class FlyingAdSpawner : public Component {
public:
    // Removes the button, if there is one, and waits for the next.
    virtual void UpdateWaitingTimeForNewAd() = 0;
    void ResetWatchAdButton();

    void OnStart() override { StartRoutine(Begin()); }

    std::vector<Ref<Node>> leftSpawnPoints;
    std::vector<Ref<Node>> rightSpawnPoints;
    Template adButtonPrefab;  // Carries a WatchAdBehaviour.

protected:
    // Ends when the button is due.
    virtual Routine WaitToShowAdButton(int seconds) = 0;
    virtual void RecordButton();

    void StartWait(int seconds);
    static Routine WaitForVideo();

private:
    Routine Begin();
    Routine WaitAndFly(int seconds);
    void Spawn(bool fromTheLeft);
    Routine CheckIfWeHaveAds();
    void RemoveButton();

    Ref<Node> buttonInstance;
    RoutineHandle cycle_;
};

// Waits a random time between buttons, and rests for half a day after a watched video.
class FlyingAdSpawnerController : public FlyingAdSpawner {
public:
    void UpdateWaitingTimeForNewAd() override;

private:
    Routine WaitToShowAdButton(int seconds) override;

    int tries = 0;
};

// Keeps a fixed distance from the last button, whose time is in the player's record.
class FlyingAdSpawnerV2Controller : public FlyingAdSpawner {
public:
    // Sends no more buttons in this scene when there is no video at this moment.
    void UpdateWaitingTimeForNewAd() override;

private:
    Routine WaitToShowAdButton(int seconds) override;
    void RecordButton() override;
};
