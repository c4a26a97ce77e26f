#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the bot has seen, and when. It outlives the restarts.
class Diary {
public:
    static constexpr const char* kTheEnd = "The end";

    struct Moment {
        int day = 0;
        double minutesPlayed = 0;
        int toys = 0;
    };

    struct Hatching {
        std::string rarity;
        int toysOfItsWorld;
        double seconds;
    };

    Diary();

    void NoteMilestones();
    bool Has(const std::string& milestone) const;
    Moment When(const std::string& milestone) const;  // Throws when it has not come.
    std::string Table() const;                        // Markdown, in the order of events.

    Moment now;
    std::vector<int> toysAfterSitting;
    int drops = 0;
    int catches = 0;
    std::vector<Hatching> hatchings;

private:
    struct Milestone {
        std::string name;
        std::function<bool()> isReached;
    };

    std::vector<Milestone> ahead_;
    std::vector<std::pair<std::string, Moment>> reached_;
};
