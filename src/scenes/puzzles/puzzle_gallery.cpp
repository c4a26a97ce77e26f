/*
 * Builds the puzzle gallery's popup and registers the templates for its pages, pieces, finger,
 * page buttons and finished pictures. The builders make nodes and animation poses and hand
 * references to controllers, which decide when anything is shown or played. BuildPuzzleGallery
 * leaves the strip and the row of page buttons empty. Effects that wait for their moment are built
 * inactive or with playOnEnable off.
 */
#include "scenes/puzzles/puzzle_gallery.h"

#include "engine/scene/resources.h"
#include "scenes/collection/page_button.h"
#include "scenes/theme/theme.h"
#include "scenes/worlds/swipes.h"
#include "screens/puzzles/popup_puzzle_gallery_controller.h"
#include "screens/puzzles/puzzle_container_controller.h"
#include "screens/puzzles/puzzle_illustration_controller.h"
#include "screens/puzzles/puzzle_page_button_controller.h"
#include "screens/puzzles/puzzle_piece_controller.h"

namespace {

using theme::At;
using theme::Font;

constexpr Vec2 kPageSize{490, 640};
constexpr Vec2 kPictureSize{432, 432};
// Depth of the picture's centre, so the board runs from 296 - 216 = 80 to 512. The story's box, 92
// high and centred 56 above the page's foot, begins at 538.
constexpr float kPictureDown = 296;

void BuildPage(Node& root) {
    auto& page = root.SetSize(kPageSize).Add<PuzzleContainerController>();
    // A child of the root, so that it can be switched off while the controller's own node stays
    // active.
    Node& panel = theme::Group(root, "Page");
    page.wholePanelGO = panel;
    page.worldTitle =
        theme::AlignLeft(theme::Text(panel, "WorldName", {}, At::Top(34, {290, 48}, -78), Font::Heading, 25));
    page.youHaveText = theme::Counter(panel, "YouHave", "Icons/puzzle", At::Top(34, {140, 40}, 156)).label;
    page.titleText = theme::Text(panel, "Story", {}, At::Bottom(56, {440, 92}), Font::Body, 23);

    // The children are added in the order in which they must lie: the picture, the pieces that
    // hide it, the frame and the trophy.
    Node& board = theme::Group(panel, "Board", At::Top(kPictureDown, kPictureSize));
    page.puzzleIlustrationContainer = theme::Group(board, "Picture");
    page.puzzlePiecesGrid = theme::Grid(board, "Pieces", At::Fill(), 1, kPictureSize, {0, 0});
    // A negative margin grows the frame by 12 on each side, to 456 x 456 around a picture of 432.
    theme::Picture(board, "Frame", "Puzzles/frame", At::Fill(Margins::All(-12)));
    Node& prize =
        theme::Picture(board, "Completed", "Ui/starburst", {{-18, 18}, {84, 84}, anchor::kBottomRight}).GetNode();
    theme::Picture(prize, "Trophy", "Icons/trophy", At::Sized(50, 50));
    page.completedCanvasGO = prize;
}

void BuildPiece(Node& root) {
    auto& piece = root.Add<PuzzlePieceController>();
    piece._button = root.Add<Button>();
    piece._button->onClick.Subscribe(piece, &PuzzlePieceController::OnPieceTap);
    Node& cover = theme::Group(root, "Cover");
    CanvasGroup& group = cover.Add<CanvasGroup>();
    piece._canvasGroup = group;
    // Only the cover goes on discovery. The burst and the finger's reference are its siblings, so
    // they are not switched off with it.
    piece._GOSToDisableOnDiscover = {cover};
    piece.fingerReference = theme::Group(root, "FingerReference", {});

    // A hair larger than its cell, so that no seam gives the picture away.
    const At overCell = At::Fill(Margins::All(-0.5f));
    // Each cover reaches 0.5 past its cell, so neighbours overlap by 1.
    theme::Picture(cover, "Hidden", "Puzzles/cover", overCell).mode = Image::Mode::Stretch;
    Image& ready = theme::Picture(cover, "Ready", "Puzzles/cover_ready", overCell);
    ready.mode = Image::Mode::Stretch;

    // Puts back the scale, turn and ready picture that the other two poses change, since a pose
    // sets only what it names.
    const auto rest = [&ready, &cover](float) {
        ready.SetEnabled(false);
        ready.GetNode().SetScale(1);
        cover.SetScale(1).SetRotation(0);
    };
    // Shrinks to 0.9 and returns to 1, so the loop joins without a jump. The curve is static
    // because it is the same for every piece.
    const auto hover = [&ready](float t) {
        static const Curve swell{{0, 1}, {0.5f, 0.9f}, {1, 1}};
        ready.SetEnabled(true);
        ready.GetNode().SetScale(swell(t));
    };
    // InBack first runs the wrong way, so the cover swells a little before it shrinks to 0.1. The
    // turn and the fade start slowly: halfway it has turned 10 of its 40 degrees and still has
    // 0.875 of its alpha.
    const auto unlock = [&cover, &group](float t) {
        static const Curve shrink{{0, 1}, {1, 0.1f, Ease::InBack}};
        cover.SetScale(shrink(t)).SetRotation(40 * t * t);
        group.alpha = 1 - t * t * t;
    };
    piece._animator = root.Add<Animator>()
                          .AddState({.name = "Idle", .pose = rest})
                          .AddState({.name = "Hover", .length = 1.2f, .loop = true, .pose = hover})
                          .AddState({.name = "Unlock", .length = 0.4f, .pose = unlock});

    // Sorted one above the popups so that the stars fly over the panel.
    piece.particles = theme::Group(root, "Burst", {}).SetSortingOrder(theme::order::kPopups + 1).SetActive(false);
    piece.particles->Add<ParticleSystem>(ParticleSystem::Settings{
        .sprites = {"Particles/gold_star", "Particles/sparkle"}, .burst = 16, .size = {18, 32}, .drag = 2});
}

void BuildFinger(Node& root) {
    theme::Bob(theme::Picture(root, "Finger", "Ui/finger", {.position = {0, -8}}).GetNode(), 9, 0.8f);
}

void BuildIllustration(Node& root, const std::string& path) {
    auto& illustration = root.Stretch().Add<PuzzleIllustrationController>();
    Node& window = theme::Group(root, "Window");
    // Cuts off what the breathing picture gains: at 1.04 a width of 432 stands out by about 8.6 on
    // each side. The confetti hangs from the root instead, outside this clip.
    window.Add<engine::Clip>();
    Node& picture = theme::Picture(window, "Art", path, At::Fill()).GetNode();
    ParticleSystem& twinkle = theme::Sparkles(window, {.size = kPictureSize});
    twinkle.settings.playOnEnable = false;
    const auto celebrate = [&picture, &twinkle](float t) {
        static const Curve breathe{{0, 1}, {0.5f, 1.04f}, {1, 1}};
        picture.SetScale(breathe(t));
        // The pose runs again and again, so the check keeps it from restarting the sparkles each
        // time. At t = 0 it starts nothing, so merely taking the first pose stays quiet.
        if (t > 0 && !twinkle.IsPlaying()) twinkle.Play();
    };
    illustration.animator =
        root.Add<Animator>().AddState({.name = "Celebrate", .length = 6, .loop = true, .pose = celebrate});
    illustration.confetti = theme::Confetti(root, {{0, -100}, {300, 60}}).GetNode().SetActive(false);
    illustration.confetti->SetSortingOrder(theme::order::kPopups + 1);
}

// A ring of light runs outwards from the finished picture.
void BuildCompletionEffect(PopupPuzzleGalleryController& gallery, Node& panel) {
    Node& effect = theme::Group(panel, "CompletionEffect", {.position = {0, 30}}).SetActive(false);
    Image& rays = theme::Picture(effect, "Rays", "Ui/rays", At::Sized(640, 640), theme::kLemon);
    // The light peaks at t = 0.15, which is 0.24 seconds in, when OutQuart has already brought the
    // rays to nearly half their size. They are dark from t = 0.9, before the state ends.
    const auto flare = [&rays](float t) {
        static const Curve brightness{{0, 0}, {0.15f, 0.9f}, {0.9f, 0}};
        rays.color.a = brightness(t);
        rays.GetNode().SetScale(engine::Eased(Ease::OutQuart, t)).SetRotation(-70 * t);
    };
    gallery.puzzleCompletedVFXGO = effect;
    gallery.puzzleCompletedVFXAnimator =
        effect.Add<Animator>().AddState({.name = "Flare", .length = 1.6f, .pose = flare});
}

}  // namespace

void BuildPuzzleGallery(Node& popups) {
    auto [gallery, panel] = theme::Popup<PopupPuzzleGalleryController>(
        popups, PopupPuzzleGalleryController::kName, {.title = "popup_puzzle_gallery_title", .size = {510, 780}});
    // The centre is at 50 + 320 = 370, so the window spans 50 to 690 of the panel's 780. The row
    // of page buttons begins at 692, just beneath it.
    Node& window = theme::Group(panel, "Window", At::Top(50 + kPageSize.y / 2, kPageSize));
    // The strip moves inside this window, and whatever lies beyond one page's size is cut off.
    window.Add<engine::Clip>();
    gallery.puzzlesContainer = theme::Group(window, "Strip", {.size = kPageSize});
    gallery.pagesContainer = theme::Row(panel, "Pages", At::Bottom(60, {460, 56}), 14);
    gallery.changePageDuration = 0.25f;
    gallery.changePageEase = Ease::InOutCubic;
    gallery.swipeDetector = AddSwipeDetector(panel);
    BuildCompletionEffect(gallery, panel);
}

void RegisterPuzzleTemplates() {
    engine::RegisterTemplate("Puzzle/PuzzleContainer", BuildPage);
    engine::RegisterTemplate(PuzzleContainerController::kPiecePrefab, BuildPiece);
    engine::RegisterTemplate(PuzzlePieceController::kFingerPrefab, BuildFinger);
    engine::RegisterTemplate(PuzzlePageButtonController::kPrefab,
                             [](Node& root) { DressPageButton(root.Add<PuzzlePageButtonController>()); });
    for (const std::string& file : engine::resources::List("art/Puzzles")) {
        // Drops the first folder, so that art/puzzles/world_x becomes puzzles/world_x. Without a
        // slash, find answers npos, and adding 1 wraps it to 0, which keeps the whole name.
        const std::string path = file.substr(file.find('/') + 1);
        // Skips the other art in the folder, such as covers and the frame. The comparison is
        // case-sensitive. The path is both the template's key and its picture, and it is copied
        // into the lambda because the loop's variable ends with each turn.
        if (path.starts_with("puzzles/world_"))
            engine::RegisterTemplate(path, [path](Node& root) { BuildIllustration(root, path); });
    }
}
