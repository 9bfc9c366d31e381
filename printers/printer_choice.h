#pragma once

// Making a printer the window's current one: the printer is stored and its name shown, the
// window switches to the printer's model when it differs, the cartridge panel shows "Finding.."
// and a state reading starts on its own thread, whose rows replace that text when it ends.

#include "printers/printer_host.h"
#include "printers/printer_info.h"

// An empty model, or one that names no printer-model folder of the window (among them
// "No Model"), switches nothing. A choice always starts a new reading, also of the printer that
// is current already; the reading belongs to the window and is deleted when it has finished.
void choosePrinter(PrinterHost& host, const PrinterInfo& printer);
