#pragma once

#include <json/value.h>

#include "engine/render/picture.h"
#include "engine/scene/node.h"

namespace engine {

/// Throws small pictures about as a property list describes. Its keys: "texture"; "count" particles over
/// "duration" seconds; "gravity" (points a second squared, downward); "fade" (the seconds of fading at the
/// end of a life); and "life", "x", "y", "angle" (degrees, 90 is up), "speed", "size" and "spin" (degrees
/// a second), each with an optional "...Variance" either way.
class Particles : public Node {
public:
    explicit Particles(const std::string& plistName);

    Appearance appearance() const override { return {.picture = name_}; }

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size;
        float spin;
        float lifeLeft;
        float rotation = 0;
    };

    float setting(const std::string& key) const;
    float varied(const std::string& key) const;
    void emit();
    void advance(float seconds);
    void draw(DrawList& list, const Transform& toScreen, Color tint) const override;

    std::string name_;
    Json::Value description_;
    Picture picture_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    int emitted_ = 0;
};

}  // namespace engine
