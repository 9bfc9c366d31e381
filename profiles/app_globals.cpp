/*
 * Defines the one process-wide AppGlobals instance declared extern in the header.
 */
#include "profiles/app_globals.h"

AppGlobals appGlobals;
