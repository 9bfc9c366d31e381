#pragma once

// Named points of the commands where memory may run short. A command's handler for a shortage
// is reached from a few allocations deep inside it (the display buffers of a picture, the world
// coordinates of the models, a model appended to the scene); a test names such a point to make
// the shortage happen exactly there instead of hoping that some allocation of the right size
// comes along. Unarmed, a point costs one relaxed atomic load. GUI thread, like the commands.

namespace shortagepoint {

// Throws std::bad_alloc when a test has armed this point and this is the pass it chose.
void reached(const char* name);

// Test seam: the pass-th time (pass >= 1) that the point named name is reached from now on, it
// throws std::bad_alloc instead; the point stays armed for no further pass.
void armForTesting(const char* name, int pass = 1);
// Disarms every point.
void disarmForTesting();
// True when the armed point has thrown since it was armed.
bool struckForTesting();

}  // namespace shortagepoint
