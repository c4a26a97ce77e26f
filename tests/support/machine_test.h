#pragma once

#include "engine/audio/play_record.h"
#include "gameplay/claw_requests.h"
#include "gameplay/entities/contexts.h"
#include "progression/catalogs/hat_manager.h"
#include "support/play_test.h"

// Play tests that also look behind the glass.
class MachineTest : public PlayTest {
protected:
    // A player whose only slot is taken, so that eggs stay in the machine.
    static Profile NoFreeSlot() { return Profile().TutorialDone().EggInSlot(0); }
    static int EntityCount() { return Contexts::sharedInstance().EntityCount(); }
    static std::vector<std::string> Sounds() { return engine::audio::Played().sounds.Take(); }
    static void Wear(const std::string& hatId) {
        HatManager::Instance()->ChangeHat(*HatManager::Instance()->GetHat(hatId));
    }

    void WaitForPhase(const std::string& phase) {
        WaitUntil([&] { return drive::ClawPhase() == phase; });
    }

    // Game seconds until the claw is in this phase.
    double SecondsUntil(const std::string& phase) {
        const double start = Time().now;
        WaitForPhase(phase);
        return Time().now - start;
    }
};
