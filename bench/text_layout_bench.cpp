/*
 * Times the layout of one paragraph of text per language. Finding the notice, filling in the name
 * and loading fonts happen before the loop, so an iteration covers building one text block in a
 * fixed box.
 */
#include "engine/core/run_local.h"
#include "engine/core/strings.h"
#include "engine/render/text_block.h"
#include "measures.h"
#include "scenes/startup/privacy_texts.h"

namespace {

// The privacy notice of each language, shaped, wrapped and shrunk into its box: one paragraph of each script.
void LayoutOfAParagraph(benchmark::State& state, const std::string& language, const std::string& tag) {
    const engine::RunStorage run;
    // The language must be one of the table's names, since the result is used without a check for
    // the end.
    const auto texts = std::ranges::find(kPrivacyTexts, language, &PrivacyTexts::language);
    const std::string text = engine::Replace(texts->notice, "{GameName}", "Tumbletta");
    engine::SetTextLanguage(tag);
    engine::LoadFallbackFonts();
    const engine::TextStyle style;
    for ([[maybe_unused]] auto each : state) {
        const engine::TextBlock block(text, style, {}, engine::Vec2(404, 170));
        benchmark::DoNotOptimize(block.extent);
    }
    // The text language outlives this call, so it is put back for the next benchmark.
    engine::SetTextLanguage("en");
}
BENCHMARK_CAPTURE(LayoutOfAParagraph, English, "English", "en")->Unit(benchmark::kMillisecond);
// The second argument picks the notice and the third sets the text language; Russian and German
// are laid out under "en".
BENCHMARK_CAPTURE(LayoutOfAParagraph, Russian, "Russian", "en")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayoutOfAParagraph, German, "German", "en")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayoutOfAParagraph, Korean, "Korean", "ko")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayoutOfAParagraph, Thai, "Thai", "th")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayoutOfAParagraph, Chinese, "ChineseSimplified", "zh-CN")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayoutOfAParagraph, Japanese, "Japanese", "ja")->Unit(benchmark::kMillisecond);

}  // namespace
