#pragma once

// One printer as the program knows it: how it is connected, what the user calls it, where it
// is reached and which printer model it is.

#include <QString>

struct PrinterInfo {
    QString connectionType;  // "Network" or "USB"; empty when no printer is set
    QString printerName;     // the name shown to the user
    QString ip;              // IPv4 address for "Network", the PJL serial number for "USB"
    QString model;           // model folder name, or "No Model"
};
