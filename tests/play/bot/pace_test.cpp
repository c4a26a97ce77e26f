#include "play/bot/bot.h"

namespace {

TEST_F(Bot, PlaysToTheEnd) {
    if (const char* seed = getenv("SEED")) options.seed = 1000 * atoi(seed);  // DEBUG
    PlayDays(getenv("DAYS") ? atoi(getenv("DAYS")) : 180, Diary::kTheEnd);
    fmt::print("{}", diary.Table());
}

}  // namespace
