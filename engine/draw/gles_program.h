// Compiles the shaders of the GLES renderer.
#pragma once

#include <GLES2/gl2.h>

namespace quillmere {

enum Attribute : GLuint { kPositionAttribute, kTexelAttribute, kTintAttribute };

enum class Shading {
  Tinted,  // The texture times the tint.
  Mask,    // Touches only the pixels where the texture is not clear.
};

// Raises a FatalError if the driver refuses it.
GLuint buildProgram(Shading shading);

}  // namespace quillmere
