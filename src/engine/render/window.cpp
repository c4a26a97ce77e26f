/*
 * Opens an SDL window with a renderer, turns SDL's events into queued input and calls on the run,
 * and presents what is drawn. PollEvents drains the event queue into Handle, which gives key
 * presses to HandleKey, and then fits the screen to the output size, so that a following Draw
 * works with the current one. Mouse positions pass through ScreenPoint into screen space. The
 * engine's renderer draws through the SDL renderer, which in turn needs the window, so the window
 * is built first and released last.
 */
#include "engine/render/window.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/text_block.h"
#include "engine/runtime.h"

namespace engine {
namespace {

constexpr int kMouseFinger = 0;
constexpr int kFrameToLoadFonts = 5;

// SDL falls back to drivers that show nothing; those are used only when they are asked for by name.
bool HasDisplay() {
    // Needs SDL's video to be up: the name is null before that, and a std::string cannot be built
    // from null. The constructor's condition calls SDL_Init first.
    const std::string driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

}  // namespace

Window::Window(const std::string& title, int width, int height) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const bool displayNamed = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    if (!displayNamed || SDL_Init(SDL_INIT_VIDEO) != 0 || !HasDisplay()) {
        throw std::runtime_error("There is no display to open the game's window on.");
    }
    if (SDL_Rect desk; SDL_GetDisplayUsableBounds(0, &desk) == 0 && desk.h > 0 && desk.h < height) {
        // Keeps the window's shape: 1080 by 1920 on a desktop 960 high becomes 540 by 960. The
        // width comes first because it needs the old height.
        width = width * desk.h / height;
        height = desk.h;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw std::runtime_error(std::string("Cannot open the window: ") + SDL_GetError());
    window_.reset(window, &SDL_DestroyWindow);
    SDL_SetWindowMinimumSize(window, 180, 320);

    SDL_Renderer* target = SDL_CreateRenderer(window, -1, 0);
    if (!target) target = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!target) throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
    target_.reset(target, &SDL_DestroyRenderer);
    renderer_ = std::make_unique<Renderer>(target, false);
    FitScreen();
}

Window::~Window() {
    // Released by hand, since the members would otherwise go only after this body, and so after
    // SDL_Quit.
    renderer_.reset();
    target_.reset();
    window_.reset();
    SDL_Quit();
}

void Window::SetIcon(const Sprite& icon) {
    constexpr int kSide = 128;
    if (!icon) return;
    Bitmap bitmap = icon.GetPicture()->Rasterise(kSide, kSide);
    // The surface borrows the bitmap's memory, in rows of 128 * 4 = 512 bytes, so the bitmap must
    // outlive it.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), kSide, kSide, 32, kSide * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void Window::FitScreen() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(target_.get(), &width, &height);
    screen::FitInto({width, height});
}

Vec2 Window::ScreenPoint(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    // The mouse is given in window units, and a high-density display has more pixels than units.
    // With 400 units and 800 pixels across, x = 100 becomes 200 on the surface.
    return screen::FromSurface(Vec2(x, y) * screen::SurfacePixels() / Vec2(width, height));
}

void Window::PollEvents(Runtime& runtime) {
    constexpr int kPausedWaitMs = 250;
    // Null leaves the event in the queue for the loop below. The wait ends after 250 ms at the
    // latest, so the caller regains control even when nothing happens.
    if (runtime.IsPaused()) SDL_WaitEventTimeout(nullptr, kPausedWaitMs);
    if (const auto size = std::exchange(TheApplication().requestedResolution, std::nullopt)) {
        SDL_SetWindowSize(window_.get(), static_cast<int>(size->x), static_cast<int>(size->y));
    }
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, runtime);
    FitScreen();
}

void Window::Handle(const SDL_Event& event, Runtime& runtime) {
    switch (event.type) {
        case SDL_QUIT:
            return TheApplication().Quit();
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return input::QueueTouch(kMouseFinger,
                                     event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                                     ScreenPoint(event.button.x, event.button.y));
        case SDL_MOUSEMOTION:
            return input::QueueTouch(kMouseFinger, TouchPhase::Moved, ScreenPoint(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return input::QueueWheel(ScreenPoint(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        case SDL_TEXTINPUT:
            return input::QueueText(event.text.text);
        case SDL_KEYDOWN:
            return HandleKey(event);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) runtime.SetPaused(true);
            // A minimised window can come back at its old size or maximised, and either has to end
            // the pause.
            if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                runtime.SetPaused(false);
            }
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) runtime.SetFocused(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) runtime.SetFocused(false);
    }
}

void Window::HandleKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    if (key == SDLK_ESCAPE && !event.key.repeat) input::QueueBack();
    // SDL reports these keys as key presses and not as text, so they are queued as characters
    // here. Unlike Escape, they also count while held.
    if (key == SDLK_BACKSPACE) input::QueueText("\b");
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input::QueueText("\n");
    if (key == SDLK_v && (event.key.keysym.mod & KMOD_CTRL)) {
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), &SDL_free);
        input::QueueText(pasted.get());
    }
}

void Window::Draw() {
    renderer_->DrawFrame();
    SDL_RenderPresent(target_.get());
    // Once the first pictures are up, and long before a popup would stutter over it.
    if (++framesDrawn_ == kFrameToLoadFonts) LoadFallbackFonts();
}

}  // namespace engine
