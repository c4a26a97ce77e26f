#include "engine/core/json.h"
#include "services/cross_promo/cross_promo_data.h"
#include "support/picture_files.h"
#include "support/test_server.h"
#include "timed_game.h"

namespace {

using namespace BrasswickCrossPromo;

constexpr double kMostSeconds = 20;

// The frames of a launch that has a promotion to show, drawn, from the one after the first scene's loading until the
// promotion shows or the title asks for a tap, while the picture is fetched from loopback and decoded. Beside them,
// the time that decoding the picture takes on its own, and the work that it counted.
void LaunchWithPromotionPicture(benchmark::State& state, const std::string& picture) {
    TestServer server;
    CrossPromoPromotedApplication app{.id = "kites", .name = "kites", .googleId = "com.example.kites", .weight = 1};
    app.media.push_back({"ad", std::string(CrossPromoMedia::ImageSizeString(ImageSize::InterstitialPortrait)), true});
    server.Route("/graphql",
                 engine::ToJsonText(CrossPromoData{CrossPromoConfig{{.crossSale = {app}}, server.Url("/")}}));
    server.Route("/kites/ad", picture);
    engine::log::SetPrintLevel(engine::log::Level::Error);

    TimedGame game;
    game.drawEvery = 1;
    const auto untilShownOrRefused = [&] {
        for (double waited = 0; waited < kMostSeconds; waited += 0.1) {
            if (TimedGame::CanTap("Promotion/Close") || TimedGame::CanTap("TapToContinue")) break;
            game.Step(0.1);
        }
    };
    for ([[maybe_unused]] auto once : state) {
        game.Launch(
            Profile().TutorialDone().Pref("MySessions", 3).Setting("servers.crossPromo", server.Url("/graphql")));
        ReportFrames(state, game.Record(untilShownOrRefused));
    }
    state.counters["shown"] = TimedGame::CanTap("Promotion/Close");
    state.counters["file_kB"] = static_cast<double>(picture.size()) / 1000;
    engine::Bitmap::DecodeWork work;
    state.counters["decode_ms"] =
        Milliseconds([&] { benchmark::DoNotOptimize(engine::Bitmap::Decode(picture, nullptr, &work)); });
    // What the decoder counted against its budget, the same on every machine.
    state.counters["jpeg_blocks_k"] = static_cast<double>(work.jpegBlocks) / 1000;
    state.counters["png_rows"] = static_cast<double>(work.pngRows);
    state.counters["png_memory_kB"] = static_cast<double>(work.pngMemory) / 1000;
    state.counters["pixels_MB"] = static_cast<double>(work.pictureBytes) / 1e6;
}

void PromotionOfAGoodPicture(benchmark::State& state) {
    LaunchWithPromotionPicture(state, picture_files::PhotoJpeg(1536, 2048));
}
BENCHMARK(PromotionOfAGoodPicture)->Iterations(1);

// Pictures within every cap, as ordinary encoders write them.
void PromotionOfAProgressiveJpeg(benchmark::State& state) {
    LaunchWithPromotionPicture(state, picture_files::PhotoJpeg(4096, 4096));
}
BENCHMARK(PromotionOfAProgressiveJpeg)->Iterations(1);

void PromotionOfAnInterlacedPng(benchmark::State& state) {
    LaunchWithPromotionPicture(state, picture_files::PhotoPng(4096, 4096, {.alpha = true, .interlaced = true}));
}
BENCHMARK(PromotionOfAnInterlacedPng)->Iterations(1);

void PromotionOfASixteenBitPng(benchmark::State& state) {
    LaunchWithPromotionPicture(state, picture_files::PhotoPng(4096, 4096, {.bitDepth = 16}));
}
BENCHMARK(PromotionOfASixteenBitPng)->Iterations(1);

void PromotionOfAFlatPng(benchmark::State& state) {
    constexpr int kSide = engine::Bitmap::kLargestSide;
    LaunchWithPromotionPicture(
        state, engine::Bitmap{kSide, kSide, std::vector<std::uint32_t>(kSide * kSide, 0xff55a8f5)}.EncodePng());
}
BENCHMARK(PromotionOfAFlatPng)->Iterations(1);

void PromotionOfAManyScanJpeg(benchmark::State& state) {
    LaunchWithPromotionPicture(state, picture_files::ManyScanJpeg(4096, 10'000));
}
BENCHMARK(PromotionOfAManyScanJpeg)->Iterations(1);

void PromotionOfATextLadenPng(benchmark::State& state) {
    LaunchWithPromotionPicture(state, picture_files::TextLadenPng(1000, 6 << 20));
}
BENCHMARK(PromotionOfATextLadenPng)->Iterations(1);

// An ordinary picture with its metadata, which is passed over, and a damaged header that claims the largest size.
void PromotionOfAPngWithAHundredTexts(benchmark::State& state) {
    std::string picture = picture_files::PhotoPng(1536, 2048, {});
    for (int text = 0; text < 100; ++text) {
        picture = picture_files::WithChunk(std::move(picture), "tEXt", std::string("Comment\0", 8) + "Painted by hand");
    }
    LaunchWithPromotionPicture(state, picture);
}
BENCHMARK(PromotionOfAPngWithAHundredTexts)->Iterations(1);

void PromotionOfAPngWithADamagedHeader(benchmark::State& state) {
    LaunchWithPromotionPicture(state, picture_files::DamagedHeaderPng(engine::Bitmap::kLargestSide));
}
BENCHMARK(PromotionOfAPngWithADamagedHeader)->Iterations(1);

void PromotionOfAnOverflowingPng(benchmark::State& state) {
    LaunchWithPromotionPicture(state, picture_files::OverflowingPng(1000));
}
BENCHMARK(PromotionOfAnOverflowingPng)->Iterations(1);

}  // namespace
