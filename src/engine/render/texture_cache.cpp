/*
 * Draws pictures into bitmaps at the pixel sizes asked for, uploads them as textures and drops
 * those long unused. BeginFrame sets the frame number, deadline and filter that the later steps
 * read; Request starts the missing work, Collect uploads what is finished, and Best picks the
 * texture to show. Entries are keyed by a picture's address and look, without keeping it alive.
 * bytes_ must change with each texture gained or lost, since Evict goes by it.
 */
#include "engine/render/texture_cache.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/render/screen.h"
#include "engine/scene/resources.h"

namespace engine {
namespace {

constexpr float kBudgetInScreens = 8;
constexpr int kFramesAlwaysKept = 16;
constexpr int kFramesToSettle = 4;
constexpr float kMostEnlargement = 1.3f;
// What a frame may spend on pictures that it does not have yet; the rest show a frame later.
constexpr std::chrono::milliseconds kRasterTime{9};

// A pending raster has no handle and counts as nothing, so dropping one leaves the total right.
std::size_t BytesOf(const TextureCache::Texture& texture) {
    return texture.handle ? std::size_t{4} * texture.size.x * texture.size.y : 0;
}

}  // namespace

// With `exact`, requests skip settling and the deadline, and Collect waits for each raster.
TextureCache::TextureCache(SDL_Renderer* renderer, bool exact) : renderer_(renderer), exact_(exact) {
#ifdef __GLIBC__
    // Bitmaps come and go in all sizes. Kept out of the heap, their memory goes back to the system.
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
#endif
}

void TextureCache::BeginFrame(const std::optional<ColorMatrix>& filter) {
    ++frame_;
    deadline_ = std::chrono::steady_clock::now() + kRasterTime;
    rasterisedHere_ = false;
    // A colour matrix is linear, so filtering every texture looks like filtering the finished screen.
    if (std::exchange(filter_, filter) != filter) {
        // These textures carry the old filter. Broken marks go too, so failed pictures are tried
        // again.
        entries_.clear();
        bytes_ = 0;
    }
    Evict();
}

bool TextureCache::IsSettled(Entry& entry, Pixels wanted) {
    // A gap of a frame starts the count over, so a size that changes every frame does not settle;
    // one asked for in each frame from 10 on settles in frame 14.
    std::erase_if(entry.demands, [&](const Demand& demand) { return demand.last < frame_ - 1; });
    const auto demand = std::ranges::find(entry.demands, wanted, &Demand::size);
    if (demand == entry.demands.end()) {
        entry.demands.push_back({wanted, frame_, frame_});
        return false;
    }
    demand->last = frame_;
    return frame_ - demand->since >= kFramesToSettle;
}

void TextureCache::Request(const std::shared_ptr<const Picture>& picture, Look look, Pixels wanted, Pixels atRest) {
    Entry& entry = entries_[{picture.get(), look}];
    entry.picture = picture;
    bool nearOneServes = false;
    for (const Raster& raster : entry.rasters) {
        const Pixels size = raster.texture.size;
        // The size is set when the work starts, so a pending raster also prevents a second task.
        if (size == wanted) return;
        nearOneServes |= size.x * kMostEnlargement >= wanted.x && size.y * kMostEnlargement >= wanted.y;
    }
    // Comes before the return below because it records the demand by which a size settles.
    const bool settled = exact_ || IsSettled(entry, wanted);
    if (entry.broken || (nearOneServes && !settled)) return;
    if (picture->mainThreadOnly && !exact_) {
        // One a frame at least, so that a slow machine still gets its texts.
        if (std::exchange(rasterisedHere_, true) && std::chrono::steady_clock::now() > deadline_) return;
    }

    // A picture growing from 40 by 40 to rest at 100 by 100 is drawn at the larger size straight
    // away, which then serves the sizes between.
    const Pixels size = settled ? wanted : glm::max(wanted, atRest);
    const auto task = std::make_shared<std::packaged_task<Rastered()>>([picture, size, look, filter = filter_] {
        Rastered done{.bitmap = picture->Rasterise(size.x, size.y)};
        done.bitmap.Apply(look);
        if (filter) done.bitmap.Apply(*filter);
        done.opaque = done.bitmap.IsOpaque();
        if (!done.opaque) done.coverage = Coverage(done.bitmap);
        return done;
    });
    entry.rasters.push_back({.texture = {.size = size}, .pending = task->get_future(), .lastUsed = frame_});
    picture->mainThreadOnly ? (*task)() : pool_.Post([task] { (*task)(); });
}

void TextureCache::Collect() {
    const auto now = std::chrono::steady_clock::now();
    for (auto& [key, entry] : entries_) {
        for (Raster& raster : entry.rasters) {
            if (!raster.pending.valid()) continue;
            if (exact_) raster.pending.wait();
            // A picture with no other raster is worth waiting for until the frame's deadline; the
            // rest are only polled.
            const bool urgent = entry.rasters.size() == 1;
            if (raster.pending.wait_until(urgent ? deadline_ : now) == std::future_status::ready) {
                Upload(entry, raster);
            }
        }
    }
}

void TextureCache::Upload(Entry& entry, Raster& raster) {
    try {
        // Rethrows what the drawing threw, and leaves the future invalid, so Collect passes this
        // raster by from now on.
        Rastered done = raster.pending.get();
        const Bitmap& bitmap = done.bitmap;
        SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                 bitmap.width, bitmap.height);
        if (!texture) throw std::runtime_error(SDL_GetError());
        SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        raster.texture.handle.reset(texture, &SDL_DestroyTexture);
        raster.texture.opaque = done.opaque;
        raster.texture.coverage = std::move(done.coverage);
        bytes_ += BytesOf(raster.texture);
    } catch (const std::exception& error) {
        entry.broken = true;
        if (const auto picture = entry.picture.lock()) resources::ReportBroken(picture->name, error.what());
    }
}

const TextureCache::Texture* TextureCache::Best(const Picture& picture, Look look, Pixels wanted) {
    // Enlarging blurs more than reducing does.
    const auto misfit = [&](Pixels size) {
        const Pixels over = size - wanted;
        // With 100 by 100 wanted, 140 by 140 scores 80 and 90 by 90 scores 60, so the smaller
        // wins; 80 by 80 scores 120 and loses.
        return std::max(over.x, -3 * over.x) + std::max(over.y, -3 * over.y);
    };
    Raster* best = nullptr;
    // Makes an empty entry if nothing was requested; its picture counts as expired, so the next
    // Evict removes it.
    for (Raster& raster : entries_[{&picture, look}].rasters) {
        if (!raster.texture.handle) continue;
        if (!best || misfit(raster.texture.size) < misfit(best->texture.size)) best = &raster;
    }
    if (!best) return nullptr;
    best->lastUsed = frame_;
    return &best->texture;
}

void TextureCache::Drop(Entry& entry, const std::function<bool(const Raster&)>& matches) {
    entry.rasters.remove_if([&](const Raster& raster) {
        if (!matches(raster)) return false;
        bytes_ -= BytesOf(raster.texture);
        return true;
    });
}

void TextureCache::Evict() {
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        const bool gone = entry->second.picture.expired();
        if (gone) Drop(entry->second, [](const Raster&) { return true; });
        entry = gone ? entries_.erase(entry) : std::next(entry);
    }
    // The longest unused go first.
    const float budget = kBudgetInScreens * screen::Pixels().x * screen::Pixels().y * 4;
    // The age halves from 4096 to 16 until the rest fits; a raster unused for fewer than 16 frames
    // stays even over budget.
    for (std::int64_t age = 4096; age >= kFramesAlwaysKept && bytes_ > budget; age /= 2) {
        for (auto& [key, entry] : entries_) {
            Drop(entry, [&](const Raster& raster) { return frame_ - raster.lastUsed >= age; });
        }
    }
}

}  // namespace engine
