#pragma once

#include <vector>

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace engine {

// Sprites that fly from the node and fade, in the node's own space. The defaults suit canvas units.
class ParticleSystem : public Graphic {
public:
    struct Range {
        float min = 0;
        float max = min;
    };

    struct Settings {
        std::vector<Sprite> sprites;
        std::vector<Color> colors{Color::White()};
        int burst = 0;       // Emitted at once on Play.
        float rate = 0;      // Emitted each second while playing.
        float duration = 1;  // How long it plays, unless it loops.
        bool loop = false;
        bool playOnEnable = true;
        Vec2 area{0, 0};  // The box in which particles are born.
        Range lifetime{0.6f, 1};
        Range speed{100, 300};
        Range direction{0, 360};
        Range size{14, 24};
        Range spin{-180, 180};
        float endScale = 1;
        float gravity = 0;  // Pulls down when positive.
        float drag = 0;
    };

    explicit ParticleSystem(Settings settings) : settings(std::move(settings)) {}

    void Play();
    void Stop() { playing_ = false; }  // Those in flight live on.
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return playing_ || !particles_.empty(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void Draw(const Placement& placement, std::vector<Quad>& quads) override;

    Settings settings;

private:
    struct Particle {
        Vec2 position, velocity;
        float angle, spin, size, age, lifetime;
        Sprite sprite;
        Color color;
    };

    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0;
    float owed_ = 0;
};

}  // namespace engine
