#pragma once

// What the print command needs of the main window beyond its printers: what there is to print
// (an opened G-code file with its header information, or the scene with its out-of-range
// flags), the view and mode switches it depends on, the job's materials and cartridges, the
// slicing processor's finished file and estimate, and the window's current print job. The
// machine profile is read from currentMachineProfile. The window implements it; tests use a
// fake. GUI thread only.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <vector>

#include "printers/print_job_host.h"
#include "printers/printer_host.h"
#include "slicer/gcode_information.h"

class printControl;

class PrintStartHost : public PrintJobHost {
public:
    // The current printer, the current printer model, the cartridge reader and the window.
    virtual PrinterHost& printerHost() = 0;

    // The layer view shows a G-code file the user opened, its path (empty when none) and what
    // its header says (printer model, material and used flag per cartridge).
    virtual bool gcodeFileOpened() const = 0;
    virtual QString openedGcodePath() const = 0;
    virtual const GcodeInformation& openedGcodeInformation() const = 0;
    // Layers held by the toolpath preview.
    virtual int previewLayerCount() const = 0;
    // The scene's models in list order, and whether model index lies outside the build volume.
    virtual int modelCount() const = 0;
    virtual bool modelOutOfRange(int index) const = 0;
    // The layer-view button is checked; Replication Print is checked.
    virtual bool layerViewChecked() const = 0;
    // The finished temporary file was made from the scene and profiles as they are now.
    virtual bool finishedGcodeCurrent() const = 0;
    virtual bool replicationChecked() const = 0;
    // The filament material of each cartridge profile, in cartridge order.
    virtual QStringList profileMaterials() const = 0;
    // The sorted cartridge indices, without repeats, that a job of the common profile uses.
    virtual std::vector<int> usedCartridgeList() const = 0;
    // The slicing processor's finished temporary G-code file, and its filament estimate per
    // cartridge in millimetres (that of the opened file while one is open).
    virtual QString finishedGcodePath() const = 0;
    virtual std::vector<double> filamentEstimate() const = 0;
    // Slices the scene with the window's progress display; true when the finished file was
    // written.
    virtual bool sliceScene() = 0;
    // The printer name as the window shows it.
    virtual QString shownPrinterName() const = 0;
    // Deletes the open move, rotate or scale dialog, if any.
    virtual void closeTransformDialog() = 0;
    // Opens the user's printer list.
    virtual void openPrinterList() = 0;
    // The window's print job: null when none runs (the job deletes itself when it ends).
    virtual QPointer<printControl>& printJob() = 0;
};
