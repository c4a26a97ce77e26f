#pragma once

#include <memory>
#include <optional>

#include "engine/render/graphic.h"

struct SDL_Rect;
struct SDL_Renderer;

namespace engine {

class TextureCache;

// Draws the scenes with an SDL renderer, which must outlive it.
class Renderer {
public:
    Renderer(SDL_Renderer* target, bool exact);
    ~Renderer();

    void DrawFrame();

private:
    void Draw(const Quad& quad, const Affine& toSurface);
    void SetClip(const Rect& surfaceRect);
    void Count(const SDL_Rect& area);

    SDL_Renderer* target_;
    std::unique_ptr<TextureCache> textures_;
    std::optional<Rect> clip_;
    bool software_ = false;
};

// Changes the colours of the whole screen; nothing turns the filter off.
void SetColorFilter(std::optional<ColorMatrix> filter);
std::optional<ColorMatrix> ColorFilter();

// The screen as it is now, drawn without a window.
Bitmap CaptureScreen();

// The size of the textures that the last drawn frame left in memory.
std::size_t TextureBytes();

// The pixels that the last drawn frame coloured within its clips, once for every layer drawn over them; a turned
// picture counts the upright box around it.
std::size_t PixelsDrawn();

}  // namespace engine
