#pragma once

// The program that lights the models' faces flat while they are drawn from their shared
// vertices (one index per corner). Each face gets one normal, the plane of its pixels, turned
// the way its corner order turns it; so the models are shaded as fixed-function lighting shades
// them with one normal per face, but every vertex is transformed once instead of six times and
// no normal array is needed.

class QOpenGLShaderProgram;

// The current context's program, bound, with its uniforms set from the current GL state; null
// (nothing bound) when that state is one the program does not reproduce (lighting off, another
// light than light 0, a light at a finite position, no colour material, ...) or the program
// did not build: the caller then draws with one normal per corner. GUI thread, context current.
QOpenGLShaderProgram* bindFlatLitProgram();
