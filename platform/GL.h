#pragma once
// The one way game code reaches OpenGL 1.1: the system's own header, plus the
// BGRA pixel format name that older headers only define as an extension.
#include <GL/gl.h>

#ifndef GL_BGRA_EXT
#define GL_BGRA_EXT 0x80E1
#endif
