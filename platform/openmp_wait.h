#pragma once

namespace platform {

// The OpenMP runtime lets an idle worker busy-wait for new work before it sleeps. In a desktop
// program that shares the computer with everything else the user runs, that spinning costs
// about a third of the workers' CPU time and, on a busy machine, makes eight threads slower
// than one. The runtime reads its wait policy once, when it is loaded, before main() runs, so
// the only way to change it from inside the program is to start the program image again with
// the policy in its environment.
//
// Call first thing in main(), before any other work: if neither OMP_WAIT_POLICY nor
// GOMP_SPINCOUNT is set, it sets OMP_WAIT_POLICY=passive and replaces the process with a fresh
// copy of itself (same process id, arguments, descriptors). A policy the user set is kept. Under
// valgrind, or when the program image cannot be started again, it returns and the program runs
// with the runtime's default policy.
void ensurePassiveOpenMpWait(char** argv);

}  // namespace platform
