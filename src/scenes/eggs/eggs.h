#pragma once

struct MainScreen;

// The templates of every world's eggs and slots.
void RegisterEggTemplates();
// What becomes of a grabbed egg on the machine screen: the slots, and the popups that speed it up.
void BuildEggs(const MainScreen& screen);
