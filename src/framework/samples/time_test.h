#pragma once

#include "engine/prelude.h"

namespace Brasswick::TimeManager {

// Shows how to schedule an action that survives a restart, and how to read the day's periods. Its operations are meant
// for buttons. No scene of the game holds one.
class TimeTest : public Component {
public:
    static constexpr std::string_view prefKey = "TIME_MANAGER_TEST";

    void OnStart() override;

    void SetTimer();
    void OnTimeUp();
    void GetPeriodNameByBlock(int index);
    void GetTotalDays();
    void GetArrangedInfo();
    void GetCurrentBlock();
    void GetTotalBlockByPeriod() {}

    Ref<Label> feedback;

private:
    void Show(std::string_view text);
};

}  // namespace Brasswick::TimeManager
