/*
 * Kills a driver process at random moments while a monkey plays in it, then checks that the save
 * on disk is whole, no older than the last one reported complete, and loaded by the next driver.
 * The test's own game provides the first save and is gone before a driver uses the folder. From
 * then on the file passes from one driver to the next, and lastCompleted carries the time that the
 * disk must have reached.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include "foundation/save/save_file.h"
#include "play/shaken/driver_process.h"
#include "play/shaken/shaken_profiles.h"
#include "play/shaken/shaken_test.h"
#include "support/test_device.h"

namespace {

using engine::DateTime;
using nlohmann::json;

std::vector<drive::Control> ControlsIn(const json& ui) {
    std::vector<drive::Control> controls;
    for (const json& control : ui["controls"]) {
        // The driver gives a corner and a size, while the control takes two corners: 10, 20, 30,
        // 40 becomes 10, 20 and 40, 60.
        const auto [x, y, width, height] = control["rect"].get<std::array<float, 4>>();
        controls.push_back({control["path"], {{x, y}, {x + width, y + height}}, control["enabled"]});
    }
    return controls;
}

class KillsTest : public ShakenTest {
protected:
    static constexpr int kRounds = 40;
    static constexpr int kKillsARound = 5;

    // Lets the monkey play until the driver is gone or the actions are used up. The driver answers only when its
    // writes are done, so each time of saving that it reports is that of a completed save.
    void Play(DriverProcess& driver, Monkey& monkey, int actions) {
        for (; actions > 0; --actions) {
            const auto ui = driver.Ask("ui");
            if (!ui) return;
            auto commands = monkey.Next(ControlsIn(*ui), options.size).commands;
            std::erase_if(commands, [](const std::string& command) { return command.starts_with("shot"); });
            // Going to the background saves, which puts many more of the kills in the middle of a write.
            commands.insert(commands.end(), {"pause", "resume", "player"});
            for (const std::string& command : commands) {
                const auto answer = driver.Ask(command);
                if (!answer) return;
                Require((*answer)["errors"] == 0, "The driver logged an error at: " + command);
                if (answer->contains("value")) lastCompleted = TimeOf((*answer)["value"]);
            }
        }
    }

    void PlayUntilKilled(DriverProcess& driver, Monkey& monkey, Dice& dice) {
        constexpr int kMostActionsBefore = 60, kMostMicroseconds = 50'000;
        Play(driver, monkey, dice.Below(kMostActionsBefore));
        // The delay passes in real time, so a seed repeats its length but not the exact point at
        // which the driver dies. The second Play ends when an answer fails to come, and the
        // jthread joins on return, so the killer does not outlive the driver it refers to.
        const std::jthread killer([&driver, delay = dice.Below(kMostMicroseconds)] {
            std::this_thread::sleep_for(std::chrono::microseconds(delay));
            driver.Kill();
        });
        Play(driver, monkey, std::numeric_limits<int>::max());
    }

    json RecordOnDisk() const {
        const TestDevice forTheCipher;
        const auto record = SaveFile::Decrypt(ReadFile(SaveFile::kFileName));
        Require(record.has_value(), "The save is not whole");
        return json::parse(record->ToJson());
    }

    void RequireOnlyTheUsualFiles() const {
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) {
            const std::string name = entry.path().filename();
            // A temporary file left behind by an interrupted write would fail here.
            Require(!entry.is_regular_file() || name == SaveFile::kFileName || name == "prefs.json", name + " is left");
        }
    }

    static DateTime TimeOf(const json& record) {
        return DateTime::Parse(record["LastSavedTime"].get<std::string>()).value();
    }

    DateTime lastCompleted;
};

TEST_F(KillsTest, TheNextStartLoadsTheLastCompletedSaveOrANewerOne) {
    ForEachRound(kRounds, [this](Dice& dice) {
        StartWith(dice.OneIn(2) ? MiddleProfile() : FinishedProfile());
        game->Quit();
        game.reset();
        // The lowest time lets the first save of the round pass the check below.
        lastCompleted = DateTime::Min();
        Monkey monkey(static_cast<int>(options.seed));

        // A round has five kills but six starts: the count is tested after the checks, so the
        // result of the last kill is checked too. The driver is destroyed, and so reaped, at the
        // end of each pass, which means it can no longer write when the file is read again.
        for (int kills = 0;; ++kills) {
            const json saved = RecordOnDisk();
            Require(TimeOf(saved) >= lastCompleted, "The save is older than one that was completed");

            // The driver's clock starts one second past the save it loads, so time moves forward
            // from one run to the next.
            DriverProcess driver({"--data-dir", dataFolder.Path(), "--seed", std::to_string(dice.Next()), "--now",
                                  TimeOf(saved).AddSeconds(1).ToIso()});
            const json loaded = driver.Ask("player").value()["value"];
            for (const char* field : {"coins", "premiumCurrency", "collectedToys", "ownedHats", "eggsOpenedAllTime"})
                Require(loaded[field] == saved[field], std::string(field) + " is not as it was saved");
            RequireOnlyTheUsualFiles();

            if (kills == kKillsARound) return;
            driver.Ask("step 8");  // To the end of the title.
            PlayUntilKilled(driver, monkey, dice);
        }
    });
}

}  // namespace
