/*
 * Walks through the game's screens as three kinds of player and calls LookAt at each stop. A new
 * player goes through the first-launch questions, a regular one through the features, and a
 * latecomer meets a full device and a world whose time is over. Each walk sets `options.now`
 * before launching, because the date decides what is offered. The stops within a walk depend on
 * their order, as earlier ones open the screens or earn the things that later ones use. Visit,
 * LeavePopups and WaitForScene do the common steps.
 */
#include "support/tour.h"

#include "engine/core/strings.h"
#include "engine/render/break_spaces.h"
#include "engine/scene/scenes.h"
#include "platform/desktop/desktop_files.h"
#include "progression/machines/machine_manager.h"
#include "services/localization/localization_manager.h"
#include "services/transitions/transition_scene_manager.h"

namespace {

constexpr double kUnlockSeconds = 4;
constexpr double kLongerThanAnyEgg = 48 * 3600;

// Its eggs give, in turn, a new toy (which unlocks the last boost and world 2) and whatever chance has for them.
Profile Regular() {
    // These are TOY_1000 to TOY_1038, 39 toys, so that the guaranteed one from the first egg makes
    // forty.
    Profile profile = Profile().TutorialDone().Toys(1, 39).Coins(12'345).Gems(240).Slots(2);
    profile.EggInSlot(0, "EGG_004").EggInSlot(1, "EGG_003").Items({"COIN_01", "EGG_001", "GEM_01"});
    return profile.Record([](PlayerData& player) {
        // Runs after the EggInSlot edits above, which fill the slot that is dereferenced here.
        player.elementsInSlot[0]->appliedBoosts = {"GUARANTEEDTOY"};
        player.unlockables = {"SPEEDUP", "DOUBLEREWARD"};
        player.inGameCurrency["tickets"] = 25;
    });
}

// One toy short of the question whether the game is fun, and back after the time of the second world, whose toy
// it holds, is over.
Profile Latecomer() {
    // 33 toys of the first world and one of the second make 34; the guaranteed toy is the 35th.
    Profile profile = Profile().TutorialDone().Toys(1, 33).Toys(2, 1).Gems(240).EggInSlot(0, "EGG_004");
    return profile.Record([](PlayerData& player) { player.elementsInSlot[0]->appliedBoosts = {"GUARANTEEDTOY"}; })
        .Data([](engine::Json& data) {
            engine::Json& world = data["Areas"]["Machine"][1];
            // The week ends on 8 April, and VisitAsLatecomer plays on 3 May.
            world["timeLimitedStart"] = "2027-04-01T10:00:00";
            world["timeLimitedEnd"] = "2027-04-08T10:00:00";
        });
}

}  // namespace

void Tour::Visit(const std::string& control) {
    Tap(control);
    Step(0.5);
    LookAt(control);
}

// Looks at the last popup in the list and closes it, then starts again, since closing one may
// bring up another. The list is read again after the pause because a popup may have gone by
// itself. Twelve turns bound the loop; popups still open after that are left without an error.
void Tour::LeavePopups() {
    constexpr int kMostInARow = 12;
    for (int i = 0; i < kMostInARow && !OpenPopups().empty(); ++i) {
        Step(1.5);
        if (OpenPopups().empty()) break;
        LookAt(OpenPopups().back());
        // A player who has fun says so, and is asked for a rating.
        if (OpenPopups().back() == "PopupFun") {
            // Yes is tapped instead of going back so that the rating popup follows, which the next
            // turn looks at and closes.
            Tap("PopupFun/Yes");
        } else {
            Back();
        }
        Step(0.5);
    }
}

void Tour::WaitForScene(const std::string& name) {
    // The name alone is not enough: the scene can be active while the transition still runs.
    WaitUntil([&] { return drive::ActiveScene() == name && !TransitionSceneManager::Instance()->isTransitioning; }, 20);
    Step(1);
    LookAt(name);
}

void Tour::VisitAsNewPlayer() {
    options.now = "2027-03-01T10:00:00+01:00";  // Europe is asked the most.
    Launch();
    // In the order in which the screens appear. Key3, Key0 and Ok enter an age of 30, one tap at a
    // time so that each state is looked at.
    for (const char* control : {"PrivacyNotice/Accept", "AgeGate/Key3", "Key0", "Ok", "ConsentForm/Accept"}) {
        WaitUntil([&] { return CanTap(control); });
        Step(0.5);
        LookAt(control);
        Tap(control);
    }
    WaitUntil([] { return static_cast<bool>(engine::scenes::Find("Title/TapToContinue")); }, 30);
    // Looked at before EnterMachine, which taps the title away as soon as it sees TapToContinue.
    LookAt("Title");
    EnterMachine();
    while (CanTap("PopupTutorial/Next")) Visit("PopupTutorial/Next");
    Visit("PopupTutorial/Close");
    Step(3);
    LookAt("FirstMachine");

    // A drop may miss, so up to eight are tried until the first slot holds an egg. If none does,
    // the wait for the popup below fails the test.
    for (int drops = 0; drops < 8 && !Player().elementsInSlot[0]; ++drops) {
        LeavePopups();
        GrabNearest("Egg");
    }
    WaitForPopup("PopupSpeedUpEggHatching");
    LookAt("FirstEgg");
    Tap("OpenFree");
    LeavePopups();
    VisitSettings();
}

void Tour::VisitAsRegular() {
    options.now = "2027-05-03T10:00:00-06:00";  // In May a world is on sale.
    StartWith(Regular());
    LeavePopups();
    LookAt("Machine");
    VisitMachine();
    VisitEggs();
    VisitDailyFeatures();
    VisitStore();
    VisitHats();
    VisitCollection();
    VisitSettings();
    VisitWorlds();
}

void Tour::VisitMachine() {
    // Regular lays out one item of each of these types, and GrabNearest throws if the wanted type
    // is not there.
    for (const char* item : {"Coin", "Gem", "Egg"}) {
        GrabNearest(item);
        Step(0.5);
        LookAt(item);
        LeavePopups();
    }
    Tap("RefillButton");
    LeavePopups();
    Back();  // The question whether to quit.
    LeavePopups();
}

void Tour::VisitEggs() {
    Visit("Slot2");
    Tap("SpeedUpBoost");
    LeavePopups();
    // Regular has two slots unlocked, so this one is beyond them.
    Tap("Slot3");
    LeavePopups();
    // Two days pass at once, so that both eggs are ready to open in the loop below.
    Skip(kLongerThanAnyEgg);
    LeavePopups();
    for (const char* slot : {"Slot1", "Slot2"}) {
        Tap(slot);
        LeavePopups();
    }
    // The first of them was the world's fortieth toy, which the world's toast tells of once the popups have gone.
    WaitUntil([] { return static_cast<bool>(engine::scenes::Find("Toasts/WorldToast")); }, 10);
    Step(0.5);
    LookAt("WorldToast");
}

void Tour::VisitDailyFeatures() {
    Visit("SpinButton");
    Tap("Spin");
    Step(8);
    LeavePopups();
    Visit("ChestButton");
    Tap("OpenFree");
    Step(3);
    LeavePopups();
    Tap("TasksButton");
    LeavePopups();
}

void Tour::VisitStore() {
    Visit("StoreButton");
    Tap("coins50/Buy");
    LeavePopups();
    Tap("StarterPack");
    LeavePopups();
    // Up to 900 seconds, a quarter of an hour of game time, because the offer is not there from
    // the start.
    WaitUntil([] { return CanTap("FlyingOffer"); }, 900);
    TapAtOnce("FlyingOffer");
    LeavePopups();
}

void Tour::VisitHats() {
    Visit("HatsButton");
    for (const char* control : {"HAT_003/Select", "Offer/Buy"}) Visit(control);
    Back();
    for (const char* control : {"Pages/Page2", "Pages/Page3", "HAT_033/Select", "GachaPage", "SpinForTickets"})
        Visit(control);
    WaitForPopup("PopupGetHat");
    LeavePopups();
}

void Tour::VisitCollection() {
    for (const char* control : {"CollectionButton", "Page6", "Page1", "Toys/TOY_1003"}) Visit(control);
    LeavePopups();
    Tap("PuzzlesButton");
    LeavePopups();
}

void Tour::VisitSettings() {
    for (const char* control : {"MenuButton", "SettingsButton", "PopupSettings/Language"}) Visit(control);
    // Leaves the language choice and returns to PopupSettings, where the next control is.
    Back();
    Visit("PopupSettings/Codes");
    LeavePopups();
}

void Tour::VisitWorlds() {
    Tap("WorldsButton");
    WaitForScene("WorldSelectorScene");
    Visit("PreviousWorld");
    Visit("Sale");
    Tap("PopupWorldLocked/Buy");
    Step(kUnlockSeconds);
    LeavePopups();
    for (const char* control : {"NextWorld", "NextWorld", "Unlock"}) Visit(control);
    Step(kUnlockSeconds);
    LeavePopups();
    for (const char* control : {"NextWorld", "NextWorld", "LockedGo"}) Visit(control);
    LeavePopups();
    // Undoes the two steps forward above, so that Go is tapped on the page of the world that was
    // just unlocked.
    for (const char* control : {"PreviousWorld", "PreviousWorld"}) Tap(control);
    Tap("Go");
    WaitForScene("MainScene");
}

void Tour::VisitAsLatecomer() {
    options.now = "2027-05-03T10:00:00-06:00";
    Launch(Latecomer());
    // Set after Launch, which runs only the first frame, so the shortage is in place before the
    // start-up goes on.
    platform::Get<platform::DesktopFiles>().pretendFreeMegabytes = 7;
    WaitUntil([] { return CanTap("PopupFreeDiskSpace/Close"); }, 30);
    LookAt("PopupFreeDiskSpace");
    Tap("PopupFreeDiskSpace/Close");
    Step(3);
    LookAt("TitleOnAFullDevice");

    // Lifted before the restart, so that the new start is not held up by the same popup.
    platform::Get<platform::DesktopFiles>().pretendFreeMegabytes.reset();
    Restart();
    LeavePopups();
    Skip(kLongerThanAnyEgg);
    LeavePopups();
    Tap("Slot1");
    LeavePopups();
    Tap("WorldsButton");
    WaitForScene("WorldSelectorScene");
    Visit("NextWorld");
    // The second world's time is over: whichever way in its page offers, its popup says so and sells nothing.
    Tap(CanTap("LockedGo") ? "LockedGo" : "Go");
    WaitForPopup("PopupWorldLocked");
    LookAt("TimeOverWorld");
    const auto* world = MachineManager::Instance()->GetMachine("MACHINE_0002");
    // The expected text is built from the localized template with the world's localized name put
    // in for <world>, so the check does not hang on the wording of either.
    EXPECT_EQ(TextAt("PopupWorldLocked/Description"),
              engine::WithoutBreakSpaces(
                  engine::Replace(Localize("world_time_over_popup"), "<world>", Localize(world->machineName))));
    EXPECT_FALSE(CanTap("PopupWorldLocked/Buy")) << "a world whose time is over is not for sale";
    LeavePopups();
}
