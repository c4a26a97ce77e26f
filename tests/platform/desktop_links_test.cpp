#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <future>
#include <memory>

#include "platform/desktop/desktop_links.h"
#include "support/temp_folder.h"

namespace {

using platform::DesktopLinkLauncher;

class DesktopLinksTest : public testing::Test {
protected:
    // An opener that writes what it was given beside itself and ends with this status.
    std::string Opener(int status) const {
        const std::string path = folder.Path() + "/opener" + std::to_string(status);
        std::ofstream(path) << "#!/bin/sh\nprintf '%s' \"$*\" > \"$0.got\"\nexit " << status << "\n";
        chmod(path.c_str(), 0755);
        return path;
    }

    // False, and a failure, when the launcher has not answered in time: the answer may still come, or never.
    static bool Opens(const std::string& program, const std::string& url) {
        const auto answered = std::make_shared<std::promise<bool>>();
        DesktopLinkLauncher{program}(url, [answered](bool opened) { answered->set_value(opened); });
        auto answer = answered->get_future();
        if (answer.wait_for(std::chrono::seconds(10)) == std::future_status::ready) return answer.get();
        ADD_FAILURE() << program << " did not answer";
        return false;
    }

    TempFolder folder;
};

TEST_F(DesktopLinksTest, AnOpenerThatIsMissingOrFailsIsReported) {
    constexpr char kUrl[] = "https://example.com/?a=1&b=$(touch owned); echo";
    EXPECT_FALSE(Opens(folder.Path() + "/nothing-here", kUrl));
    EXPECT_FALSE(Opens(Opener(3), kUrl));

    const std::string opener = Opener(0);
    EXPECT_TRUE(Opens(opener, kUrl));
    std::ifstream given(opener + ".got");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(given), {}), kUrl);
}

}  // namespace
