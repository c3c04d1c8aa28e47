/*
 * Simulates particles whose settings are looked up by key in the loaded property list whenever
 * they are needed. The constructor schedules the stepping method, which emits what is due, moves
 * and ages what is alive, and unschedules itself once emission has ended and the last particle is
 * gone. Drawing only reads the state that the latest step left.
 */
#include "engine/scene/particles.h"

#include <numbers>

#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/storage/plist.h"

namespace engine {
namespace {

Vec2 direction(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

Particles::Particles(const std::string& plistName)
    : name_(plistName),
      description_(loadPlist(plistName)),
      picture_(json::getString(description_, "texture")) {
    schedule(&Particles::advance, 0);
}

float Particles::setting(const std::string& key) const {
    return static_cast<float>(json::getDouble(description_, key));
}

float Particles::varied(const std::string& key) const {
    return setting(key) + setting(key + "Variance") * randomBetween(-1, 1);
}

void Particles::emit() {
    const Vec2 start{varied("x"), varied("y")};
    const Vec2 heading = direction(varied("angle"));
    particles_.push_back({start, heading * varied("speed"), varied("size"), varied("spin"), varied("life")});
    ++emitted_;
}

void Particles::advance(float seconds) {
    elapsed_ += seconds;
    const float duration = setting("duration"), gravity = setting("gravity");
    const bool lastEmission = elapsed_ >= duration;
    // The total due grows with time, so uneven frames do not change it: with a count of 50 over 2
    // seconds, 12.5 are due at 0.5 seconds and the loop stops at 13. From the end on the factor is
    // exactly 1, which also avoids dividing by a zero duration.
    for (const float due = setting("count") * (lastEmission ? 1 : elapsed_ / duration); emitted_ < due;)
        emit();

    for (Particle& particle : particles_) {
        particle.velocity.y -= gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.lifeLeft -= seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.lifeLeft <= 0; });
    if (lastEmission && particles_.empty()) unschedule(&Particles::advance);
}

void Particles::draw(DrawList& list, const Transform& toScreen, Color tint) const {
    if (!picture_) return;
    const float fade = setting("fade");
    for (const Particle& particle : particles_) {
        // The size is the width on screen; the height follows from the picture's proportions.
        const Vec2 axis = direction(particle.rotation) * (particle.size / picture_.width());
        const Transform placed{axis.x, axis.y, -axis.y, axis.x, particle.position};
        Color color = tint;
        // With a fade of 0.5, 0.25 seconds left halve the alpha. A zero fade never gets here,
        // since dead particles are already erased.
        if (particle.lifeLeft < fade) color.a = static_cast<uint8_t>(color.a * particle.lifeLeft / fade);
        list.quad(toScreen * placed, {-picture_.size().centre(), picture_.size()}, color, picture_,
                  {{}, picture_.size()});
    }
}

}  // namespace engine
