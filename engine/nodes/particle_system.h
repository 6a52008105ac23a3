// An emitter of small pictures, described by a plist file. It emits from the moment it is made.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace quillmere {

class ParticleSystem : public Node {
 public:
  explicit ParticleSystem(const std::string& file);

  // How long it emits, in seconds; `kEndless` until it is stopped.
  void setDuration(float seconds);
  // Ends the emission; the particles in the air live on.
  void stop();
  void restart();
  bool emitting() const;
  // Grouped particles move with the emitter; otherwise they stay behind when it moves.
  void setGrouped(bool grouped);
  // Replaces the file's start and end colours with this one, opaque.
  void setParticleColor(Color color);

  void draw(Canvas& canvas, const Transform& toTarget) const override;
};

}  // namespace quillmere
