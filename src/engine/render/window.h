#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/sprite.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace engine {

class Renderer;
class Runtime;

// The desktop window that stands for the phone's screen: it draws the run and feeds it the mouse and the keyboard.
class Window {
public:
    // Throws, with one line that says why, when there is no display.
    Window(const std::string& title, int width, int height);
    ~Window();

    void SetIcon(const Sprite& icon);
    static void SetClipboard(const std::string& text);

    // Hands waiting events to the run. While the run is paused it sleeps until one comes.
    void PollEvents(Runtime& runtime);
    void Draw();

private:
    void Handle(const SDL_Event& event, Runtime& runtime);
    void HandleKey(const SDL_Event& event);
    Vec2 ScreenPoint(int x, int y) const;
    void FitScreen();

    std::shared_ptr<SDL_Window> window_;
    std::shared_ptr<SDL_Renderer> target_;
    std::unique_ptr<Renderer> renderer_;
    std::int64_t framesDrawn_ = 0;
};

}  // namespace engine
