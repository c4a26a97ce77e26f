#include "framework/framework_test.h"
#include "framework/samples/test_save_manager.h"
#include "framework/samples/time_test.h"

namespace {

using Brasswick::OrvelFramework::TestSaveManager;
using Brasswick::TimeManager::TimeTest;

using FrameworkSamplesTest = FrameworkTest;

TEST_F(FrameworkSamplesTest, WhatAHandleWritesSurvivesARestart) {
    NewNode().Add<TestSaveManager>();
    Step();
    Restart();

    EXPECT_EQ(TestSaveManager::Name.Value(), "Tumblett");
    EXPECT_EQ(TestSaveManager::Date.Value().Year(), 2027);
}

TEST_F(FrameworkSamplesTest, AStoredTimerGoesOffAfterARestart) {
    NewNode().Add<TimeTest>().SetTimer();
    Restart();
    Node& node = NewNode();
    const Label& feedback = *(node.Add<TimeTest>().feedback = node.Add<Label>());

    Step(3);
    EXPECT_EQ(feedback.Text(), "");
    Step(3);
    EXPECT_EQ(feedback.Text(), "Time Up");
    EXPECT_FALSE(platform::Prefs().HasKey(TimeTest::prefKey));
}

}  // namespace
