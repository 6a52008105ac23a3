// An emitter of small pictures, described by a plist file. It emits from the moment it is made.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/particles/particle.h"
#include "engine/particles/trail.h"
#include "engine/scene/node.h"

namespace quillmere {

class ParticleSystem : public Node {
 public:
  explicit ParticleSystem(const std::string& file);

  const std::string& fileName() const { return source; }
  // How long it emits, in seconds; `kEndless` until it is stopped.
  void setDuration(float seconds) { emitter.duration = seconds; }
  // Ends the emission; the particles in the air live on.
  void stop() { active = false; }
  // Clears the air and emits from the beginning.
  void restart();
  bool emitting() const { return active; }
  // Grouped particles move with the emitter; otherwise they stay behind when it moves.
  void setGrouped(bool grouped) { movesAsGroup = grouped; }
  // Replaces the file's start and end colours with this one, opaque.
  void setParticleColor(Color color);
  // Replaces the file's texture, for the particles in the air too.
  void setPicture(const std::string& picture);

  // The particles in the air, placed in the node's own space.
  std::vector<Particle> particles() const;
  void draw(Canvas& canvas, const Transform& toTarget) const override;

 private:
  void advance(float seconds) override;
  void followEmitter(double since);

  std::string source;
  Emitter emitter;
  std::shared_ptr<const Texture> texture;
  Emission emission;
  Trail trail;
  bool active = true;
  bool movesAsGroup = false;
};

}  // namespace quillmere
