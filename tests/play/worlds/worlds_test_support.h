/*
 * Gives the world tests their shared moves and their view of the screen. Each move also steps the
 * game until the motion has settled, so a test can check the result straight after it.
 */
#pragma once

#include "engine/audio/play_record.h"
#include "engine/render/draw_order.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "services/transitions/transition_scene_manager.h"
#include "support/play_test.h"

// Moves about the world select, the collection and the puzzles as a player does.
class WorldsPlayTest : public PlayTest {
protected:
    // Serves both as a fixed wait and as the longest time a test waits for an unlock animation.
    static constexpr double kUnlockSeconds = 3;

    void WaitForScene(const std::string& name) {
        // The name alone isn't enough, since the new scene can be active while the transition
        // still runs.
        WaitUntil([&] { return drive::ActiveScene() == name && !TransitionSceneManager::Instance()->isTransitioning; },
                  20);
        Step(0.5);
    }

    void OpenWorlds() {
        Tap("WorldsButton");
        WaitForScene("WorldSelectorScene");
    }

    void Page(const std::string& arrow, int times = 1) {
        // The pause comes once, after the last tap, and not between taps.
        for (int i = 0; i < times; ++i) Tap(arrow);
        Step(0.3);
    }

    void SwipeLeft() { Swipe({400, 400}, {140, 400}); }
    void SwipeRight() { Swipe({140, 400}, {400, 400}); }

    static bool Shows(const std::string& path) { return static_cast<bool>(engine::scenes::Find(path)); }
    static std::string WorldName() { return TextAt("Sign/WorldName"); }

    // The names of the pictures that can be seen below a node.
    static std::vector<std::string> PicturesUnder(const std::string& path) {
        std::vector<std::string> names;
        // The path must exist, because the result of Find is used without a check.
        for (const Ref<Image> image : engine::scenes::Find(path)->GetAllInChildren<Image>(Search::ActiveOnly)) {
            // An image can be active and enabled yet invisible, when the group above it has an
            // alpha of 0.
            const auto group = image->GetNode().GetInParents<CanvasGroup>();
            if (image->IsEnabled() && (!group || group->alpha > 0)) names.push_back(image->sprite.Name());
        }
        return names;
    }

    // In pixels, the smallest rectangle that holds every picture drawn below a node.
    static Rect PicturedArea(const std::string& path) {
        const Ref<Node> below = engine::scenes::Find(path);
        std::optional<Rect> area;
        for (const auto& [image, placement] : engine::InDrawOrder<Image>()) {
            Ref<Node> node = image->GetNode();
            while (node && node != below) node = node->Parent();
            // Skips images whose climb through the parents ended at the root without meeting the
            // node. A path that isn't found skips them all, and so ends in the exception below.
            if (!below || !node) continue;
            const Rect rect = engine::screen::ToSurface().Bounds(placement.toScreen.Bounds(placement.rect));
            area = area ? Rect{glm::min(area->min, rect.min), glm::max(area->max, rect.max)} : rect;
        }
        if (!area) throw std::runtime_error("Nothing is drawn below " + path);
        return *area;
    }

private:
    void Swipe(Vec2 from, Vec2 to) {
        game->Drag(from, to, 0.2);
        Step(0.6);
    }
};
