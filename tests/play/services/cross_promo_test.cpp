/*
 * Launches the game against a local web server that hands out a cross-promotion configuration and
 * its pictures, then checks what is shown, requested, logged and stored. Offer sets up the
 * server's replies and has to run before the launch that is to meet them, while OnLaunch builds
 * the profile that points the game at a server. A test then steps frames, taps controls by name
 * and reads the server's requests, the log, the preferences and the cache folder. Relaunch takes
 * the seconds that pass between two launches and keeps what was stored, which is how the hour-long
 * life of a configuration is tested.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <thread>

#include "engine/core/json.h"
#include "engine/core/worker.h"
#include "engine/scene/scenes.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "play/services/services_test.h"
#include "services/cross_promo/cross_promo_manager.h"
#include "services/cross_promo/promo_choice.h"
#include "support/picture_files.h"
#include "support/test_server.h"

namespace {

using namespace testing;
using namespace BrasswickCrossPromo;
using platform::Files;

// Takes connections on loopback and never answers them.
class SilentServer {
public:
    // No port is set, so bind takes a free one and getsockname writes it back into address for
    // Address to read. Nothing calls accept, yet the system completes a client's connection once
    // the socket listens, so the client connects and then waits for a reply.
    SilentServer() {
        socklen_t length = sizeof address;
        EXPECT_EQ(bind(handle, reinterpret_cast<sockaddr*>(&address), length), 0);
        listen(handle, 1);
        getsockname(handle, reinterpret_cast<sockaddr*>(&address), &length);
    }
    ~SilentServer() { close(handle); }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)); }

private:
    // Both members are initialised before the constructor's body runs, which needs the open socket
    // and the loopback address already there.
    int handle = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};

CrossPromoPromotedApplication App(std::string id, std::string file = "ad.png", int weight = 1) {
    CrossPromoPromotedApplication app{.id = id, .name = id, .googleId = "com.example." + id, .weight = weight};
    for (const ImageSize size : {ImageSize::InterstitialPortrait, ImageSize::LargeBanner, ImageSize::InlineRectangle})
        app.media.push_back({file, std::string(CrossPromoMedia::ImageSizeString(size)), true});
    return app;
}

class CrossPromoTest : public ServicesTest {
protected:
    // Replaces the configuration and the kites picture served until now, so a route that should
    // differ from these must be set after this call, and a changed picture must be assigned before
    // it. Only kites/ad.png gets a route here; apps with other names or files need their own.
    void Offer(std::vector<CrossPromoPromotedApplication> apps, int spacing = 0) {
        const CrossPromoConfig config{{.spacingLength = spacing, .crossSale = std::move(apps)}, server.Url("/cdn/")};
        server.Route("/graphql", engine::ToJsonText(CrossPromoData{config}));
        server.Route("/cdn/kites/ad.png", picture);
    }

    // The session number decides whether the promotion opens with the launch: 3 does, 1 does not.
    // An empty address stands for the fixture's own server, and any other is given without the
    // path, which is added below.
    Profile OnLaunch(int session, std::string address = {}) const {
        if (address.empty()) address = server.Url();
        // Asking for the configuration again, though an earlier launch in the same folder stored one.
        return Profile()
            .TutorialDone()
            .Pref("MySessions", session)
            .Pref(CrossPromoManager::PlayPrefsTimeKey, "")
            .Setting("servers.crossPromo", address + "/graphql");
    }

    // Counts over the whole life of the server, so the numbers in a test add up across its
    // relaunches.
    long RequestsTo(const std::string& target) const {
        return std::ranges::count(server.Requests(), target, &TestServer::Request::target);
    }

    TestServer server;
    // Three by four pixels of one opaque colour, twelve values in all, encoded as a real PNG so
    // that the game's decoder accepts it.
    std::string picture = engine::Bitmap{3, 4, std::vector<std::uint32_t>(12, 0xff55a8f5)}.EncodePng();
};

// Sessions 3 and 6 show the promotion. Each time the game's store link is opened, the promotion is
// closed, and the title must still be waiting for its own tap.
TEST_F(CrossPromoTest, EveryThirdLaunchWaitsForThePromotionToBeClosed) {
    auto kites = App("kites");
    kites.impressionUrl = server.Url("/seen");
    server.Route("/seen", "ok");
    Offer({kites});

    Launch(OnLaunch(1));
    for (int session = 1; session <= 6; ++session, Relaunch(60)) {
        Step(10);
        // An assertion rather than an expectation, since the taps below make no sense when the
        // promotion is not in the state that the session calls for.
        ASSERT_EQ(CanTap("Promotion/Close"), session % 3 == 0) << session;
        if (session % 3 == 0) {
            Tap("GoToGame");
            // Take also empties the record, or session 6 would find the link of session 3 beside
            // its own.
            EXPECT_THAT(platform::Calls().Take(platform::CallKind::Link),
                        ElementsAre(EndsWith("?id=com.example.kites")));
            Tap("Promotion/Close");
            Step(3);
        }
        EXPECT_TRUE(CanTap("TapToContinue")) << "Taps on the promotion are not taps on the title";
    }
    // One impression each for sessions 3 and 6; the tap on the picture adds none. The relaunches
    // are 60 seconds apart, 360 in all, so the configuration of the first launch stays young
    // enough to serve them all.
    EXPECT_EQ(RequestsTo("/seen"), 2);
    EXPECT_EQ(RequestsTo("/graphql"), 1);

    // The configuration has to arrive before any picture or impression address is known, so its
    // query is the first request.
    const TestServer::Request query = server.Requests().front();
    EXPECT_EQ(query.contentType, "application/json; charset=UTF-8");
    // The raw strings keep their backslashes: the quotes inside the query are escaped in the body
    // itself, because the query is a JSON string.
    EXPECT_EQ(
        query.body,
        R"({"query": "query { application(googleId: \"com.brasswick.tumbletta\") { id name googleId spacingLength )"
        R"(crossSale { id name googleId media { filename imageSize enabled } weight clickUrl impressionUrl} }, )"
        R"(cdnUrl } "})");
}

TEST_F(CrossPromoTest, AMinorLeavesThePromotionOnlyThroughTheWarning) {
    Offer({App("kites")});
    Launch(OnLaunch(3).Pref("PlayerAge", 15));
    Step(10);
    Tap("GoToGame");
    Tap("OutOfAppPopup/Cancel");
    EXPECT_THAT(platform::Calls().Take(platform::CallKind::Link), IsEmpty());

    Tap("GoToGame");
    Tap("OutOfAppPopup/Accept");
    EXPECT_THAT(platform::Calls().Take(platform::CallKind::Link), ElementsAre(EndsWith("?id=com.example.kites")));
    // Leaving for the store does not close the promotion, so the player finds it again on return.
    EXPECT_TRUE(CanTap("Promotion/Close"));
}

// Covers a server that accepts and stays silent, one that refuses the connection and one that
// answers with something other than JSON. The stored configuration is broken too, so there is
// nothing to fall back on, and the launch must still reach its prompt.
TEST_F(CrossPromoTest, ABadServerNeverStallsTheLaunch) {
    const SilentServer slow;
    // The temporary server closes its socket at the end of this statement, so the copied address
    // leads to a port where nobody listens. The slow one is a named object because it has to stay
    // open through the loop.
    const std::string down = SilentServer().Address();
    server.Route("/graphql", "<html>junk");
    for (const std::string& address : {slow.Address(), down, server.Url()}) {
        Launch(OnLaunch(3, address)
                   .Pref(CrossPromoManager::PlayPrefsJsonKey, "{broken")
                   .Pref(CrossPromoManager::PlayPrefsTimeKey, "9999999999"));
        WaitForPrompt();
        EXPECT_THAT(errors.Take(), AllOf(Not(IsEmpty()), Each(StartsWith("[CrossPromo] "))));
        // A failed request leaves the stored text as it was, even when that text is unusable.
        EXPECT_EQ(platform::Prefs().GetString(CrossPromoManager::PlayPrefsJsonKey), "{broken");
    }
}

TEST_F(CrossPromoTest, AServerThatSendsAByteNowAndThenIsGivenUpOnAndAskedAgainAtTheNextLaunch) {
    // Declared before the listener that writes to it, so that it is destroyed after it.
    std::vector<std::string> warnings;
    const engine::log::Listener listener([&](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Warning) warnings.emplace_back(line);
    });
    server.Route("/graphql", [](const auto&) { return TestServer::Reply{.drips = true}; });
    Launch(OnLaunch(3).StallsAreGivenUpAfter(1));
    WaitForPrompt();
    // The first error is the request being given up, the second the launch finding nothing to show
    // in its place.
    EXPECT_THAT(errors.Take(), ElementsAre("[CrossPromo] API Error: The server took too long",
                                           "[CrossPromo] Exception: no configuration is active"));
    EXPECT_THAT(warnings, Contains(StartsWith("The request to " + server.Url("/graphql") + " ran out of time")));
    EXPECT_FALSE(platform::Prefs().HasKey(CrossPromoManager::PlayPrefsJsonKey));

    // With the shipped bound again, so that a slow build's long frames cannot run an honest request out of time.
    Offer({App("kites")});
    Relaunch(OnLaunch(3), 60);
    Step(0.2);
    EXPECT_THAT(platform::Prefs().GetString(CrossPromoManager::PlayPrefsJsonKey), HasSubstr("kites"));
}

// Each name would lead out of its folder or stand for none. From the crosspromo folder "../x" is x
// in the data folder, and so is "../../x" from crosspromo/kites.
TEST_F(CrossPromoTest, NamesThatLeaveTheCacheAreSkipped) {
    Offer({App("../x"), App(".."), App(""), App("kites", "../../x"), App("kites", "/tmp/x")});
    Launch(OnLaunch(3));
    WaitForPrompt();
    // The one request is for the configuration: a bad name is dropped before its picture is asked
    // for.
    EXPECT_THAT(server.Requests(), SizeIs(1));
    EXPECT_THAT(Files().ListFolders(Files().DataDir()), Not(Contains(EndsWith("/x"))));
}

// The download itself succeeds, so only decoding can tell that the file is no picture. The time of
// the last impression is written when one is shown, and its absence is the proof here.
TEST_F(CrossPromoTest, ABrokenPictureIsNeitherShownNorCounted) {
    picture = "not a picture";
    Offer({App("kites")});
    Launch(OnLaunch(3));
    WaitForPrompt();
    EXPECT_FALSE(platform::Prefs().HasKey(CrossPromoManager::PlayPrefsLastImpressionTimeKey));
}

// Noise does not compress, so that the file is about as long as its colours, and these pass the cap on a reply.
std::string HeavyPicture(int width, int height) {
    engine::Bitmap noise{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    std::uint32_t seed = 1;
    // The seed takes the full product, wrapping at 32 bits, and only the pixel gets its alpha
    // forced to opaque. Starting from 1 each time, the noise is the same in every run.
    for (std::uint32_t& pixel : noise.pixels) pixel = (seed = seed * 1664525 + 1013904223) | 0xff000000;
    return noise.EncodePng();
}

TEST_F(CrossPromoTest, PicturesOfOtherFormatsOrBeyondTheCapsAreNotShown) {
    // The 8194 colours of the wide picture are two rows of 4097, which fits a kLargestSide of
    // 4096; if that limit changes, this number has to follow. The heavy one has 1700 x 1700 =
    // 2,890,000 pixels.
    const std::pair<std::string, std::string> pictures[] = {
        {"svg",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="900" height="900"><rect width="9" height="9"/></svg>)"},
        {"wide",
         engine::Bitmap{engine::Bitmap::kLargestSide + 1, 2, std::vector<std::uint32_t>(8194, 0xff55a8f5)}.EncodePng()},
        {"heavy", HeavyPicture(1700, 1700)},
    };
    for (const auto& [app, bytes] : pictures) {
        Offer({App(app)});
        server.Route("/cdn/" + app + "/ad.png", bytes);
        Launch(OnLaunch(3));
        WaitForPrompt();
        EXPECT_FALSE(platform::Prefs().HasKey(CrossPromoManager::PlayPrefsLastImpressionTimeKey)) << app;
    }
    EXPECT_FALSE(Files().Exists(Files().DataPath("crosspromo/heavy/ad.png"))) << "a file too long is not kept";
}

TEST_F(CrossPromoTest, APictureThatWouldKeepTheDecoderBusyIsRefusedInOneLineWhileAGoodOneShows) {
    using namespace picture_files;
    std::vector<std::string> refusals;
    const engine::log::Listener listener([&](engine::log::Level, std::string_view line) {
        if (line.find("failed to load texture") != std::string_view::npos) refusals.emplace_back(line);
    });
    // Name, file and the reason expected in the log; an empty reason means that the picture must
    // show. The 65 scans are one more than the 64 that the message allows.
    const std::tuple<std::string, std::string, std::string> pictures[] = {
        {"scans", ManyScanJpeg(16, 65), "a JPEG whose scans walk its blocks more than 64 times"},
        {"overflow", OverflowingPng(8), "a PNG whose image data runs on past its rows"},
        {"photo", PhotoJpeg(192, 256), ""},
        {"texts", TextLadenPng(100, 200), ""},  // Metadata, as an ordinary picture carries it.
    };
    for (const auto& [name, bytes, refusal] : pictures) {
        auto app = App(name);
        app.media.resize(1);  // Only the full-screen picture, so that it is fetched and decoded once.
        Offer({app});
        server.Route("/cdn/" + name + "/ad.png", bytes);
        Launch(OnLaunch(3));
        Step(10);
        EXPECT_EQ(CanTap("Promotion/Close"), refusal.empty()) << name;
        if (refusal.empty()) {
            EXPECT_THAT(refusals, IsEmpty());
        } else {
            EXPECT_THAT(refusals, ElementsAre(AllOf(StartsWith("[CrossPromo] failed to load texture from "),
                                                    EndsWith(name + "/ad.png: " + refusal))));
        }
        // Each picture is judged by its own lines, so those of the one before must go.
        refusals.clear();
    }
}

TEST_F(CrossPromoTest, APictureIsStoredAndDecodedNeitherOnTheFrameNorWhereTheSavesAre) {
    Offer({App("kites")});
    int framesThatStoredIt = 0;
    bool savesWaitedForPictures = false;
    // The pictures' thread is held while each frame runs and the saves' thread catches up, so that what those two do
    // stands apart.
    options.aroundFrame = [&](const std::function<void()>& frame) {
        // Once the saves have been seen to wait, the verdict is settled and the remaining frames
        // run without holding anything.
        if (savesWaitedForPictures) return frame();
        std::thread::id saves;
        // The wait makes sure the id is written before it is copied into the job below.
        engine::worker::Post([&saves] { saves = std::this_thread::get_id(); }).Wait();
        std::promise<void> release;
        // Shared with the job, which may still be about to clear it when this function has already
        // returned.
        const auto holding = std::make_shared<std::atomic<bool>>(true);
        // Occupies the pictures' lane until release is set. If that lane ran on the saves' thread,
        // the job would return at once and clear holding, and that is how the test notices a
        // shared thread.
        engine::worker::Post(
            [held = release.get_future().share(), holding, saves] {
                // Held on the saves' own thread, it would hold them up for good.
                if (std::this_thread::get_id() != saves) held.wait();
                *holding = false;
            },
            engine::worker::Lane::Pictures);
        const std::string file = Files().DataPath("crosspromo/kites/ad.png");
        const bool stored = Files().Exists(file);
        frame();
        // An empty job that is waited for shows that everything posted earlier on the saves' lane
        // is done, so whatever the frame left there counts as well.
        engine::worker::Post([] {}).Wait();
        // Has to be read before the release, after which the job clears the flag in any case.
        savesWaitedForPictures = !*holding;
        // A file that appears while the pictures' lane is held can only have been written by the
        // frame or by the saves' thread.
        framesThatStoredIt += !stored && Files().Exists(file);
        release.set_value();
    };
    Launch(OnLaunch(3));
    Step(10);
    // Without this the two checks below would also pass if the picture had never been fetched.
    EXPECT_TRUE(CanTap("Promotion/Close"));
    EXPECT_EQ(framesThatStoredIt, 0);
    EXPECT_FALSE(savesWaitedForPictures);
}

TEST_F(CrossPromoTest, APictureIsFetchedOnceAndARefusalHoldsUntilTheConfigurationChanges) {
    std::vector<std::string> refusals;
    const engine::log::Listener listener([&](engine::log::Level, std::string_view line) {
        if (line.find("failed to load texture") != std::string_view::npos) refusals.emplace_back(line);
    });
    picture = picture_files::ManyScanJpeg(16, 65);
    Offer({App("kites")});  // Three placements show the same file.
    // It arrives only after the launch has asked to show it, and the show has asked for the next.
    std::promise<void> arrive;
    // The handler holds its reply back until the test sets arrive, so requests made in the
    // meantime would pile up and be counted if the game did not notice that one is under way.
    server.Route("/cdn/kites/ad.png", [&, arrived = arrive.get_future().share()](const TestServer::Request&) {
        arrived.wait();
        return TestServer::Reply{.body = picture};
    });
    Launch(OnLaunch(3));
    // The prompt comes up with the download still hanging, so the launch does not wait for
    // pictures.
    WaitForPrompt();
    arrive.set_value();
    Step(5);
    EXPECT_EQ(RequestsTo("/cdn/kites/ad.png"), 1);
    EXPECT_THAT(refusals, SizeIs(1));
    EXPECT_FALSE(Files().Exists(Files().DataPath("crosspromo/kites/ad.png"))) << "a refused file is not kept";

    Relaunch(3600);  // The configuration is asked for again, and is the same.
    Step(5);
    EXPECT_EQ(RequestsTo("/graphql"), 2);
    EXPECT_EQ(RequestsTo("/cdn/kites/ad.png"), 1) << "the refusal outlives the launch";

    // The spacing of 30 is enough to make the configuration a different one. The call also
    // replaces the waiting handler with a plain reply of the same refused picture, hence a second
    // request and a second refusal.
    Offer({App("kites")}, 30);  // Another configuration, which may offer a mended picture.
    Relaunch(3600);
    Step(5);
    EXPECT_EQ(RequestsTo("/cdn/kites/ad.png"), 2);
    EXPECT_THAT(refusals, SizeIs(2));
}

// A version that refused more remembered its refusals without saying under which rules.
TEST_F(CrossPromoTest, ARefusalRememberedUnderOlderRulesIsForgottenAndThePictureFetchedAgain) {
    picture = picture_files::ManyScanJpeg(16, 65);
    Offer({App("kites")});
    Launch(OnLaunch(3));
    WaitForPrompt();
    Step(5);
    auto stored = nlohmann::json::parse(platform::Prefs().GetString(RefusedPictures::PlayPrefsKey));
    // Makes sure that a refusal was recorded at all; otherwise the second fetch below would prove
    // nothing.
    ASSERT_EQ(stored["addresses"].size(), 1u);
    // Turns the record into one that does not name its rules. The configuration stays the same, so
    // only this can cause the picture to be fetched again.
    stored.erase("decodingRules");
    platform::Prefs().SetString(RefusedPictures::PlayPrefsKey, stored.dump());
    server.Route("/cdn/kites/ad.png", picture_files::PhotoJpeg(192, 256));

    Relaunch(3600);
    Step(5);
    EXPECT_EQ(RequestsTo("/cdn/kites/ad.png"), 2);
    EXPECT_TRUE(Files().Exists(Files().DataPath("crosspromo/kites/ad.png")));
}

TEST_F(CrossPromoTest, AFailedDownloadIsLoggedOnceAndAskedForOnceALaunch) {
    std::vector<std::string> warnings;
    const engine::log::Listener listener([&](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Warning && line.starts_with("[CrossPromo]")) warnings.emplace_back(line);
    });
    Offer({App("kites")});
    // Set after Offer, which has just given this address a good picture.
    server.Route("/cdn/kites/ad.png", "", 500);
    Launch(OnLaunch(3));
    WaitForPrompt();
    Step(5);
    EXPECT_EQ(RequestsTo("/cdn/kites/ad.png"), 1);
    EXPECT_THAT(warnings, ElementsAre(StartsWith("[CrossPromo] can't download " + server.Url("/cdn/kites/ad.png"))));

    Relaunch(60);
    Step(5);
    // Unlike a refused picture, a failed download is not remembered past its launch, though the
    // configuration is still the stored one.
    EXPECT_EQ(RequestsTo("/cdn/kites/ad.png"), 2) << "it may do at the next launch";
}

TEST_F(CrossPromoTest, AConfigurationIsLoggedOnlyByItsStartAndAnOverlongOneIsRefused) {
    std::vector<std::string> lines;
    const engine::log::Listener listener([&](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    Offer({App("kites"), App("kites")});
    Launch(OnLaunch(1));
    Step(0.2);
    const std::string stored = platform::Prefs().GetString(CrossPromoManager::PlayPrefsJsonKey);
    // An empty text is part of every line, so without this the next check could fail for the wrong
    // reason.
    ASSERT_THAT(stored, HasSubstr("kites"));
    EXPECT_THAT(lines, Each(Not(HasSubstr(stored))));

    // An id of 300,000 letters alone passes the 262,144 bytes allowed for a reply. The stored
    // configuration must survive the refusal.
    Offer({App(std::string(300'000, 'k'))});
    Relaunch(3600);
    Step(0.2);
    EXPECT_EQ(platform::Prefs().GetString(CrossPromoManager::PlayPrefsJsonKey), stored);
    EXPECT_THAT(errors.Take(), ElementsAre("[CrossPromo] API Error: The reply is longer than 262144 bytes"));
}

TEST_F(CrossPromoTest, TheNamesAndAddressesThatAConfigurationGivesAreLoggedOnlyByTheirStart) {
    std::vector<std::string> lines;
    const engine::log::Listener listener([&](engine::log::Level, std::string_view line) {
        if (line.starts_with("[CrossPromo]")) lines.emplace_back(line);
    });
    std::string letters;
    // The letter takes two bytes in UTF-8, so the text is 16,000 bytes long.
    for (int i = 0; i < 8'000; ++i) letters += "é";
    auto kites = App("kites");
    kites.name = letters;
    kites.clickUrl = "https://example.com/" + letters;
    // A name that no file system takes is no picture of the cache, and is not quoted either.
    kites.media.push_back({std::string(20'000, 'f'), "INTERSTITIAL_LANDSCAPE_2048x1536", true});
    Offer({kites});
    Launch(OnLaunch(3));
    Step(10);
    Tap("GoToGame");
    // Only the log is shortened: the link that opens carries the whole address.
    ASSERT_THAT(platform::Calls().Take(platform::CallKind::Link), ElementsAre(kites.clickUrl));
    EXPECT_THAT(lines, Contains(HasSubstr("would be for app: éé")));
    EXPECT_THAT(lines, Contains(HasSubstr("open url: https://example.com/éé")));
    EXPECT_THAT(lines, Each(SizeIs(Le(300))));
}

TEST_F(CrossPromoTest, AnHourOldConfigurationIsReplacedAndItsPicturesArePruned) {
    Offer({App("kites")});
    Launch(OnLaunch(1));
    Step(0.2);
    const std::string cache = Files().DataPath("crosspromo");
    Files().Write(cache + "/kites/stray.png", picture);

    // Ten seconds short of the hour the configuration is kept, but the launch still removes the
    // file that it does not name. The relaunch after it adds the missing ten, and the empty offer
    // then takes the app's whole folder away.
    Relaunch(3590);
    Step(0.2);
    EXPECT_THAT(Files().ListFiles(cache + "/kites"), ElementsAre(cache + "/kites/ad.png"));

    Offer({});
    Relaunch(10);
    Step(0.2);
    EXPECT_EQ(RequestsTo("/graphql"), 2);
    EXPECT_THAT(Files().ListFolders(cache), IsEmpty());
}

// The spacing of 300 holds between different placements: the banner keeps the popup away at 120
// and lets it through at 120 + 180. The refused try in between does not start the wait anew.
TEST_F(CrossPromoTest, PlacementsAnimateAndKeepTheirSpacing) {
    Offer({App("kites")}, 300);
    StartWith(OnLaunch(1));
    Template("CrossPromo/Example").Instantiate();
    Tap("Sliding banner");
    Tap("PromoBanner/Close");
    Step(0.5);
    EXPECT_FALSE(engine::scenes::Find("PromoBanner"));

    Skip(120);
    Tap("Popping popup");
    EXPECT_FALSE(CanTap("GoToGame"));
    Skip(180);
    Tap("Popping popup");
    EXPECT_TRUE(CanTap("PromoPopup/GoToGame"));
}

// The full-screen picture must show without a line about decoding it for the occasion, while the
// popup's is decoded when it opens. With no spacing, one can follow the other at once.
TEST_F(CrossPromoTest, OnlyTheFullScreenPictureWaitsDecodedAndAnotherIsDecodedAsItShows) {
    std::vector<std::string> decodes;
    const engine::log::Listener listener([&](engine::log::Level, std::string_view line) {
        if (line.ends_with(" to show it")) decodes.emplace_back(line);
    });
    auto kites = App("kites");  // Full screen, large banner and popup, each of its own file here.
    kites.media[1].filename = "banner.png";
    kites.media[2].filename = "popup.png";
    Offer({kites});
    // Offer serves only ad.png, so the renamed files need routes of their own.
    for (const char* file : {"banner.png", "popup.png"}) server.Route(std::string("/cdn/kites/") + file, picture);
    StartWith(OnLaunch(1));
    Template("CrossPromo/Example").Instantiate();
    Tap("Full screen");
    EXPECT_TRUE(CanTap("PromoFullscreen/Close"));
    EXPECT_THAT(decodes, IsEmpty());
    Tap("PromoFullscreen/Close");

    Tap("Popup");
    Step(0.1);
    EXPECT_TRUE(CanTap("PromoPopup/GoToGame"));
    EXPECT_THAT(decodes, ElementsAre(EndsWith("/crosspromo/kites/popup.png to show it")));
}

TEST_F(CrossPromoTest, TheChoiceFollowsTheWeightsAndPassesOverInstalledGames) {
    // Three times kHuge is 1,800,000,000, which still fits an int, but the weights of often and
    // seldom add up to 2,400,000,000, which does not. The choice therefore has to sum them in
    // something wider.
    constexpr int kDraws = 2000, kHuge = 600'000'000;
    Launch(Profile().Setting("device.installedApps", "com.example.owned"));
    const CrossPromoCurrentApplication config{.crossSale = {App("owned", "a", 3 * kHuge), App("often", "a", 3 * kHuge),
                                                            App("never", "a", -5), App("seldom", "a", kHuge)}};
    std::map<std::string, int> wins;
    for (int draw = 0; draw < kDraws; ++draw) ++wins[ChooseAppForAd(config, ImageSize::LargeBanner)->id];

    EXPECT_THAT(wins, ElementsAre(Key("often"), Key("seldom")));
    // The weights stand 3 to 1, so often should win about 1500 of 2000 draws. The margin of 100 is
    // some five standard deviations, wide enough for chance.
    EXPECT_NEAR(wins["often"], kDraws * 0.75, kDraws * 0.05);
    // No app here has a picture of this size, and the answer is then null rather than an app
    // without one.
    EXPECT_EQ(ChooseAppForAd(config, ImageSize::Icon), nullptr);
}

}  // namespace
