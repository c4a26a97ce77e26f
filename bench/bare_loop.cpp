/*
 * Opens an SDL window, drops balls into a walled Box2D box and draws a fixed scene around them.
 * The constructor makes the window, textures and bodies; Frame then advances the world one fixed
 * step and paints from back to front: opaque sheet, balls, large disc, grid of sprites. Both work
 * on the shared Parts, and the destructor shuts down SDL as a whole.
 */
#include "bare_loop.h"

#include <SDL.h>
#include <box2d/box2d.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kWidth = 540, kHeight = 960, kSpriteSide = 78;
constexpr int kSprites = 58, kBodies = 18;
constexpr float kPixelsPerUnit = 100;

// A disc on a transparent ground, or with `opaque` a plain sheet.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, bool opaque) {
    std::vector<Uint32> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Both axes are scaled to run from -1 to 1, so a texture that is not square gets an
            // ellipse that reaches its edges.
            const bool inside = std::hypot(2.0 * x / width - 1, 2.0 * y / height - 1) < 1;
            pixels.push_back(opaque || inside ? 0xfff76a00 + y % 256 : 0);
        }
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

struct BareLoop::Parts {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // The renderer owns the textures and frees them when it is destroyed.
    SDL_Texture *back = nullptr, *front = nullptr, *sprite = nullptr;
    b2World world{{0, -9.81f}};
    std::vector<b2Body*> bodies;
};

BareLoop::BareLoop() : parts_(std::make_unique<Parts>()) {
    Parts& parts = *parts_;
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Init(SDL_INIT_VIDEO);
    if (SDL_CreateWindowAndRenderer(kWidth, kHeight, 0, &parts.window, &parts.renderer) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    parts.back = MakeTexture(parts.renderer, kWidth, kHeight, true);
    parts.front = MakeTexture(parts.renderer, kWidth, kHeight, false);
    parts.sprite = MakeTexture(parts.renderer, kSpriteSide, kSpriteSide, false);

    b2BodyDef definition;
    // Clockwise, so that the right-hand side of each edge, where a one-sided chain collides, faces
    // inward. The floor at y = 3 is drawn at pixel 960 - 300 = 660.
    const b2Vec2 corners[]{{0.4f, 3}, {0.4f, 12}, {5, 12}, {5, 3}};
    b2ChainShape walls;
    walls.CreateLoop(corners, 4);
    parts.world.CreateBody(&definition)->CreateFixture(&walls, 0);
    b2CircleShape ball;
    ball.m_radius = 0.36f;
    definition.type = b2_dynamicBody;
    for (int i = 0; i < kBodies; ++i) {
        // Five to a row, each shifted a little so that rows do not stack exactly: ball 7 starts at
        // x = 0.9 + 1.6 + 0.14 = 2.64, y = 4 + 0.9 = 4.9.
        definition.position = {0.9f + i % 5 * 0.8f + i * 0.02f, 4 + i / 5 * 0.9f};
        parts.bodies.emplace_back(parts.world.CreateBody(&definition))->CreateFixture(&ball, 1);
    }
}

BareLoop::~BareLoop() {
    SDL_DestroyRenderer(parts_->renderer);
    SDL_DestroyWindow(parts_->window);
    SDL_Quit();
}

void BareLoop::Frame() {
    Parts& parts = *parts_;
    for (SDL_Event event; SDL_PollEvent(&event);) continue;
    parts.world.Step(1.0f / 30, 8, 3);
    SDL_RenderClear(parts.renderer);
    SDL_RenderCopy(parts.renderer, parts.back, nullptr, nullptr);
    for (const b2Body* body : parts.bodies) {
        const b2Vec2 centre = kPixelsPerUnit * body->GetPosition();
        // Box2D's y points up and SDL's down: a ball at (2.64, 4.9) gets its top left corner at
        // (264 - 39, 960 - 490 - 39) = (225, 431).
        const SDL_FRect place{centre.x - kSpriteSide / 2.0f, kHeight - centre.y - kSpriteSide / 2.0f, kSpriteSide,
                              kSpriteSide};
        SDL_RenderCopyExF(parts.renderer, parts.sprite, nullptr, &place, body->GetAngle() * 180 / b2_pi, nullptr,
                          SDL_FLIP_NONE);
    }
    SDL_RenderCopy(parts.renderer, parts.front, nullptr, nullptr);
    // The 40 sprites that have no body, six to a row.
    for (int i = 0; i < kSprites - kBodies; ++i) {
        const SDL_Rect place{i % 6 * 90, i / 6 * 130, kSpriteSide, kSpriteSide};
        SDL_RenderCopy(parts.renderer, parts.sprite, nullptr, &place);
    }
    SDL_RenderPresent(parts.renderer);
}
