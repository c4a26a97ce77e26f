#pragma once

#include <chrono>
#include <future>
#include <list>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/task_pool.h"
#include "engine/render/coverage.h"
#include "engine/render/picture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Keeps pictures as textures at the sizes in which they are shown. While a size is changing, a near one serves.
class TextureCache {
public:
    using Pixels = glm::ivec2;

    struct Texture {
        Pixels size{};
        std::shared_ptr<SDL_Texture> handle;
        bool opaque = false;
        Coverage coverage;
    };

    // With `exact`, every picture is rasterised at its size before it is drawn, however long that takes.
    TextureCache(SDL_Renderer* renderer, bool exact);

    void BeginFrame(const std::optional<ColorMatrix>& filter);
    // Starts rasterising when nothing good enough is at hand. `atRest` is the size without any scale animation.
    void Request(const std::shared_ptr<const Picture>& picture, Look look, Pixels wanted, Pixels atRest);
    // Takes in what is finished, waiting a moment for pictures that have nothing to show yet.
    void Collect();
    const Texture* Best(const Picture& picture, Look look, Pixels wanted);
    std::size_t Bytes() const { return bytes_; }

private:
    struct Rastered {
        Bitmap bitmap;
        bool opaque = false;
        Coverage coverage;
    };
    struct Raster {
        Texture texture;
        std::future<Rastered> pending;
        std::int64_t lastUsed = 0;
    };
    struct Demand {
        Pixels size;
        std::int64_t since, last;
    };
    struct Entry {
        std::weak_ptr<const Picture> picture;
        std::list<Raster> rasters;
        std::vector<Demand> demands;
        bool broken = false;
    };

    bool IsSettled(Entry& entry, Pixels wanted);
    void Upload(Entry& entry, Raster& raster);
    void Evict();
    void Drop(Entry& entry, const std::function<bool(const Raster&)>& matches);

    SDL_Renderer* renderer_;
    bool exact_;
    std::optional<ColorMatrix> filter_;
    std::map<std::pair<const Picture*, Look>, Entry> entries_;
    std::int64_t frame_ = 0;
    std::chrono::steady_clock::time_point deadline_;
    bool rasterisedHere_ = false;  // On the main thread, in this frame.
    std::size_t bytes_ = 0;
    TaskPool pool_{2};
};

}  // namespace engine
