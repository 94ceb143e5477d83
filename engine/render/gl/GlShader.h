#pragma once
// Compiling and linking an OpenGL program; failures are logged with the driver's message.

#include <epoxy/gl.h>

namespace ng::gl {

// 0 when either stage or the link fails.
GLuint BuildProgram(const char* vertexSource, const char* fragmentSource);

} // namespace ng::gl
