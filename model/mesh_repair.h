#pragma once

// Face connectivity and the checks run on a freshly built mesh.

#include <cstddef>
#include <cstdint>

#include "model/zelk_volume.h"

// The face across the edge a -> b of face f, or -1. Only the faces listed on vertex a are
// examined; when several faces share the edge, the one reached first when turning around the
// edge from face f wins (computed from the micrometre positions).
std::int32_t findNeighbour(std::int32_t a, std::int32_t b, std::int32_t f, const zelkVolume& model);

// Asks the processor for the vertex records, face lists and faces that findNeighbour will
// read for the faces a few places after face i, so that a pass over all faces in order does
// not wait for each of them in turn.
void prefetchNeighbourData(const zelkVolume& model, std::size_t i);

// Neighbour k of every face: the face across the edge from corner k to corner k + 1.
void computeNeighbours(zelkVolume& model);

// True when any face has an open edge (neighbour -1).
bool hasHole(const zelkVolume& model);

// The enclosed volume in mm³ from the millimetre positions; positive when the triangles face
// outward. 0 for an empty model.
double signedVolume(const zelkVolume& model);
