#pragma once

// The job information of an opened G-code file, taken from the header of a file this program
// wrote (see ZELKfffProcessor::loadGcodePath). The main window keeps one record and shows the
// job's estimates from it as it does after slicing. GUI thread only.

#include <QString>
#include <QStringList>
#include <vector>

struct GcodeInformation {
    // The printer model the file was written for: up to two words of its header line, "NONE"
    // when the file names none.
    QString printerModel = QStringLiteral("NONE");
    double estimatedTime = 0.0;       // seconds
    std::vector<double> filament;     // mm per cartridge
    std::vector<double> mass;         // g per cartridge
    QStringList material;             // per cartridge; "NONE" where the file names none
    int cartridgeCount = 0;           // cartridges of the printer the file was written for
    int usedNozzleCount = 0;          // cartridges the job prints with
    std::vector<bool> cartridgeUsed;  // one flag per cartridge
    // The file prints in the replication mode (it carries the replication command).
    bool replication = false;
    // The file ends before its end code or holds fewer layers than its header says: printing
    // it would stop part-way.
    bool incomplete = false;
};
