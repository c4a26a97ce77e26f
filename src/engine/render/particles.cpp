/*
 * Simulates particles and draws each as a quad. Play and the steady rate both add particles
 * through Emit; OnLateFrame moves them, removes the expired ones and then emits new ones, while
 * Draw derives size and fade from age alone. Stop ends emission only, so frames go on moving
 * particles until the last has expired.
 */
#include "engine/render/particles.h"

#include "engine/core/frame_time.h"
#include "engine/core/random.h"
#include "engine/runtime.h"

namespace engine {
namespace {

// At the lowest quality level, half of the particles are left out.
float Density() {
    return TheApplication().qualityLevel > 0 ? 1 : 0.5f;
}

float Pick(ParticleSystem::Range range) {
    return random::Cosmetic().Range(range.min, range.max);
}

template <class T>
const T& Pick(const std::vector<T>& choices) {
    return choices[random::Cosmetic().Range(0, static_cast<int>(choices.size()))];
}

}  // namespace

void ParticleSystem::Play() {
    playing_ = true;
    elapsed_ = 0;
    // Rounded up, so that a burst of 1 at half density still emits one particle.
    Emit(static_cast<int>(std::ceil(settings.burst * Density())));
}

void ParticleSystem::Emit(int count) {
    if (settings.sprites.empty() || settings.colors.empty()) return;
    for (int i = 0; i < count; ++i) {
        const Vec2 spot{Pick(Range{-0.5f, 0.5f}), Pick(Range{-0.5f, 0.5f})};
        // One value serves as both the first angle and the turning speed: 90 starts at 90 and adds
        // 90 each second.
        const float spin = Pick(settings.spin);
        particles_.push_back({.position = spot * settings.area,
                              .velocity = Direction(Pick(settings.direction)) * Pick(settings.speed),
                              .angle = spin,
                              .spin = spin,
                              .size = Pick(settings.size),
                              .age = 0,
                              .lifetime = Pick(settings.lifetime),
                              .sprite = Pick(settings.sprites),
                              .color = Pick(settings.colors)});
    }
}

void ParticleSystem::OnEnable() {
    if (settings.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::OnLateFrame() {
    if (!IsPlaying()) return;
    const float delta = Time().delta;
    for (Particle& particle : particles_) {
        particle.velocity.y -= settings.gravity * delta;
        // Division keeps the direction however long the frame: with a drag of 5 and a delta of 0.5
        // the speed falls to 1/3.5, where a factor of 1 - 2.5 would reverse it.
        particle.velocity /= 1 + settings.drag * delta;
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
        particle.age += delta;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!playing_) return;

    // The fraction is carried over, or low rates would emit nothing: 10 a second at a delta of
    // 0.02 owes 0.2 a frame, one particle every five frames.
    owed_ += settings.rate * Density() * delta;
    Emit(static_cast<int>(owed_));
    owed_ -= std::floor(owed_);
    elapsed_ += delta;
    // Looping goes through Play, so each round also repeats the burst.
    if (elapsed_ >= settings.duration) settings.loop ? Play() : Stop();
}

void ParticleSystem::Draw(const Placement& placement, std::vector<Quad>& quads) {
    constexpr float kFadeShare = 0.3f;
    for (const Particle& particle : particles_) {
        if (!particle.sprite) continue;
        const float life = particle.age / particle.lifetime;
        // The longer side becomes 1, so size means the longer side: 200 by 100 gives 1 by 0.5.
        const Vec2 shape = particle.sprite.Size() / std::max(particle.sprite.Size().x, particle.sprite.Size().y);
        const Vec2 half = shape * (particle.size * Lerp(1.0f, settings.endScale, life) / 2);
        // Full strength until 0.7 of the life, then a straight fade: at 0.85 it is 0.15 / 0.3,
        // half.
        const Color tint = particle.color.WithAlpha(particle.color.a * color.a * Clamp01((1 - life) / kFadeShare));
        Quad& quad = quads.emplace_back(MakeQuad(placement, particle.sprite.GetPicture(), {-half, half}, tint));
        quad.toScreen = placement.toScreen * Affine::From(particle.position, particle.angle, {1, 1});
        // One raster serves particles of every size.
        quad.wholeSize = shape * settings.size.max;
    }
}

}  // namespace engine
