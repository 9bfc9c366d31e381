#pragma once

// Display buffers of the models: built from a placement record's scaled triangles, uploaded and
// drawn while the view's OpenGL context is current. Everything here needs that context; the
// model record itself only marks its buffers stale.

#include <cstdint>

class VboVolume;

// The mesh's shared vertices with the face index list are uploaded for every model: the filled
// drawing takes them, lit through the flat-lit program (one normal per face) or unlit (pick
// codes, masks), so each vertex is transformed about once. Every triangle corner apart with its
// triangle's normal is built only when asked for: wire frames, lighting the program does not
// reproduce, and callers that draw from those buffers themselves. Both hold the same positions,
// so every pass covers the same pixels at the same depths.

// True when the record's buffers exist on the GPU.
bool hasBuffers(const VboVolume& placement);
// Builds and uploads the record's buffers when they are missing, stale or made in a context
// that does not share with the current one (a second view). Without a current context, or
// without triangles, nothing happens and the next call tries again.
void uploadBuffers(VboVolume& placement);

// Draws the model in its frame, filled or as wire frame, with its flat normals; per part in the
// part's own colour, or else its cartridge's colour, unless the model is out of range.
void drawVolume(VboVolume& placement, bool wireframe, bool perPart);
// Draws the model filled in the current colour, without normals: for passes without lighting.
void drawVolumeUnlit(VboVolume& placement);
// Draws every part in its picking colour (pickColourFor: red the object index, green the part
// index, blue 1 for the first 256 of each), without normals (the codes are never lit).
void drawVolumePickColours(VboVolume& placement, int objectIndex);
// Draws one part in the current colour, without normals (for unlit masks); an index outside
// the part table draws nothing.
void drawVolumePart(VboVolume& placement, int part, bool wireframe);

// The GL names of the record's per-corner vertex and normal buffers, built at the first call
// (0 without buffers), and the number of vertices they hold (three per triangle).
unsigned vertexBufferId(const VboVolume& placement);
unsigned normalBufferId(const VboVolume& placement);
int uploadedVertexCount(const VboVolume& placement);
// A number that names the record's current buffers: each upload gets a new one, so equal
// numbers mean the same vertices and faces on the GPU; 0 without buffers.
std::uint64_t displayBuffersSerial(const VboVolume& placement);
// The radius around the frame's origin that holds every uploaded vertex (mm; 0 without
// buffers): a cheap bound of where the model is drawn.
float displayRadius(const VboVolume& placement);
