#pragma once

// What a G-code file holds for the layer preview, found by reading it once before anything of
// the window is changed (ZELKfffProcessor::checkGcodePath), and the sizes the preview accepts.

#include <cstdint>

// The preview uploads every layer to the graphics card at 12 bytes a vertex and keeps one layer
// of points (24 bytes each) in memory while reading; a file beyond these sizes is refused
// before the scene is touched. Real files of the printers stay far below them: a 300 mm tall
// print at 0.05 mm has 6,000 layers.
struct GcodePreviewBudgets {
    std::int64_t lineBytes = 1 << 20;      // one line of the file
    std::int64_t layers = 20000;           // preview layers
    std::int64_t vertices = 40000000;      // drawn vertices of all layers
    std::int64_t layerVertices = 5000000;  // drawn vertices of one layer
};

struct GcodeFileCheck {
    enum class Verdict {
        Readable,         // the file has printed layers within the budgets
        CannotOpen,       // the file could not be opened for reading
        NoGcode,          // not one move command nor layer marker in the body
        NoLayer,          // moves, but no printed path the preview can show
        LineTooLong,      // a line beyond GcodePreviewBudgets::lineBytes
        TooManyLayers,    // more preview layers than the budget
        TooManyVertices,  // more drawn vertices than the budget, in all or in one layer
    };
    Verdict verdict = Verdict::CannotOpen;
    std::int64_t layers = 0;  // preview layers found (up to the point where reading stopped)
    // A file of this program that ends before its last layer is finished or before the end
    // code's first command, or that holds fewer layers than its header's layer count and raft
    // layers. A cut within the end code itself cannot be told from a shorter end code.
    bool incomplete = false;
};
