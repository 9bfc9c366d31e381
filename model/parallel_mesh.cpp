#include "model/parallel_mesh.h"

#include <omp.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/parallel_guard.h"

void linkFacesToVertices(zelkVolume& model) {
    const std::size_t faceCount = model.faces.size();
    const std::size_t vertexCount = model.vertices.size();
    // Uses per vertex, counted with atomic adds (a vertex's faces are spread over the file),
    // then the room for each list; the same counters then hand out the places, counting down.
    std::vector<std::int32_t> uses(vertexCount, 0);
    const std::int64_t faces = static_cast<std::int64_t>(faceCount);
    const std::int64_t vertices = static_cast<std::int64_t>(vertexCount);
#pragma omp parallel for schedule(static)
    for (std::int64_t f = 0; f < faces; ++f)
        for (const std::int32_t v : model.faces[static_cast<std::size_t>(f)].corners)
            __atomic_fetch_add(&uses[static_cast<std::size_t>(v)], 1, __ATOMIC_RELAXED);

    ParallelMemoryGuard guard;
#pragma omp parallel for schedule(static)
    for (std::int64_t v = 0; v < vertices; ++v) {
        guard.run([&] {
            const auto i = static_cast<std::size_t>(v);
            model.vertices[i].faces.resize(static_cast<std::size_t>(uses[i]));
        });
    }
    guard.rethrowIfFailed();

#pragma omp parallel for schedule(static)
    for (std::int64_t f = 0; f < faces; ++f) {
        for (const std::int32_t v : model.faces[static_cast<std::size_t>(f)].corners) {
            const std::int32_t place =
                __atomic_sub_fetch(&uses[static_cast<std::size_t>(v)], 1, __ATOMIC_RELAXED);
            model.vertices[static_cast<std::size_t>(v)].faces[static_cast<std::size_t>(place)] =
                static_cast<std::int32_t>(f);
        }
    }

    // The places were handed out in no particular order; face order is ascending face index.
#pragma omp parallel for schedule(static)
    for (std::int64_t v = 0; v < vertices; ++v) {
        std::vector<std::int32_t>& list = model.vertices[static_cast<std::size_t>(v)].faces;
        if (!std::is_sorted(list.begin(), list.end())) std::sort(list.begin(), list.end());
    }
}
