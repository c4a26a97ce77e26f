#include "framework/cheats/classes/cheat_classes.h"

#include "framework/cheats/classes/orvelframework_cheats.h"
#include "framework/cheats/classes/test_cheats_definition.h"
#include "framework/cheats/classes/tumbletta_cheats.h"

using namespace OrvelFramework::Cheats;

std::vector<CheatClass> DescribeCheatClasses() {
    return {TumblettaCheats::Describe(), OrvelframeworkCheats::Describe(), Tests::TestCheatsDefinition::Describe()};
}
