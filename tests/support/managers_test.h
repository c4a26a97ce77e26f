#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/worker.h"
#include "engine/runtime.h"
#include "foundation/boot/initialization_manager.h"
#include "foundation/boot/managers.h"
#include "foundation/data/dao.h"
#include "foundation/player/player_manager.h"
#include "platform/preferences.h"
#include "support/error_log.h"
#include "support/test_device.h"

// The game's managers on the shipped data, without any scene: for testing rules rather than screens.
class ManagersTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 30;

    // Begins a run, after quitting the previous one.
    void Launch() {
        Quit();
        runtime.emplace(1);
        if (patchData) {
            Datamodel data = Datamodel::FromJson(engine::resources::Text(DAO::AssetPath()).value());
            patchData(data);
            engine::resources::OverrideText(DAO::AssetPath(), data.ToJson());
        }
        CreateManagers();
    }

    void Boot() {
        Launch();
        Step(0.5);
        ASSERT_TRUE(InitializationManager::Instance()->ready);
    }

    // Boots from a save whose tutorial is done.
    void BootWith(const std::function<void(PlayerData&)>& change = {}) {
        Quit();
        PlayerData record;
        record.tutorialDone = true;
        record.migrationVersion = 11;
        record.LastSavedTime = Now();
        if (change) change(record);
        device.Files().Write(SaveFile::Path(), SaveFile::Encrypt(record.ToJson()));
        platform::Prefs().SetInt("TutorialCoins", 1);
        Boot();
    }

    void Quit() {
        if (runtime) runtime->Quit();
        runtime.reset();
    }

    void Step(double seconds = kFrame) {
        for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
            device.Advance(kFrame);
            runtime->Frame(kFrame);
            engine::worker::WaitUntilIdle();
        }
    }

    // Gives the player the first toys that hatch in a machine, quietly.
    static void GiveToys(const std::string& machineId, int count) {
        const Rows<Toy> toys = Toy::GetAllToysThatAppearInMachine(machineId);
        for (int index = 0; index < count; ++index) Player().GrantItem(toys.at(index)->id, true, false);
    }

    static PlayerManager& Player() { return *PlayerManager::Instance(); }
    static engine::DateTime Now() { return platform::Clock().Now(); }

    ErrorLog errors;
    TestDevice device;
    std::function<void(Datamodel&)> patchData;
    engine::Object listener;  // An owner for the test's subscriptions.
    std::optional<engine::Runtime> runtime;
};
