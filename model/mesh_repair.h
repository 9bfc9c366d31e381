#pragma once

// Face connectivity and the checks run on a freshly built mesh.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "model/zelk_volume.h"

// The face across the edge a -> b of face f, or -1. Only the faces listed on vertex a are
// examined; when several faces share the edge, the one reached first when turning around the
// edge from face f wins (computed from the micrometre positions). One query on its own; a pass
// over many faces goes through one NeighbourSearch.
std::int32_t findNeighbour(std::int32_t a, std::int32_t b, std::int32_t f, const zelkVolume& model);

// The neighbour search of findNeighbour for many queries on one model whose faces and face
// lists do not change meanwhile. A vertex with a short face list is searched by walking that
// list. A vertex that carries many faces (the tip of a fan, or the few vertices a broken file
// piles thousands of faces onto) gets a table of its face list sorted by the other corners,
// built once, and the faces on one edge are grouped by the corner that decides their angle, so
// that such a vertex costs about n for all its edges instead of n per edge. Both ways give the
// same face. What stays costly is one edge shared by many faces that each turn off it towards a
// corner of their own: every query on that edge weighs each of those corners.
class NeighbourSearch {
public:
    explicit NeighbourSearch(const zelkVolume& model);
    ~NeighbourSearch();
    NeighbourSearch(const NeighbourSearch&) = delete;
    NeighbourSearch& operator=(const NeighbourSearch&) = delete;

    std::int32_t find(std::int32_t a, std::int32_t b, std::int32_t f);

    // Asks the processor for the vertex records, face lists and faces that find will read for
    // the faces a few places after face i, so that a pass over all faces in order does not wait
    // for each of them in turn.
    void prefetch(std::size_t i) const;

private:
    struct HubTable;
    HubTable& hubTable(std::int32_t a);
    std::int32_t findAtHub(std::int32_t a, std::int32_t b, std::int32_t f);

    const zelkVolume& model_;
    std::unordered_map<std::int32_t, std::unique_ptr<HubTable>> hubs_;
};

// Neighbour k of every face: the face across the edge from corner k to corner k + 1.
void computeNeighbours(zelkVolume& model);
// The same on every core (each thread with a search of its own over its own range of faces),
// with progress and cancel: the calling thread reports now and then how far the pass has come,
// as the number of faces of the whole model that stands for; when report returns false every
// thread stops and the result is false (the neighbours are then incomplete).
bool computeNeighbours(zelkVolume& model, const std::function<bool(std::size_t)>& report);

// True when any face has an open edge (neighbour -1).
bool hasHole(const zelkVolume& model);

// The enclosed volume in mm³ from the millimetre positions; positive when the triangles face
// outward. 0 for an empty model.
double signedVolume(const zelkVolume& model);
