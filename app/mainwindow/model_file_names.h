#pragma once

// The file names that the model and G-code save commands derive from a path.

#include <QString>
#include <QStringList>

// The default name of a save dialog for a scene whose last model came from modelPath: the
// model file's own folder, its complete base name (without only the last ending) and ending
// (".gcode" for G-code, empty for models). Empty for an empty path.
QString defaultSaveName(const QString& modelPath, const QString& ending);

// The name a scene is saved under when the save dialog returned name with chosenFilter, one of
// its ";;"-separated filters, chosen ("Name (*.ext)"; empty: the first). A name that ends in
// one of the filters' endings (in any case) keeps it: a typed ending decides the type. Any
// other name gets the chosen filter's ending added, after a dot unless it ends in one.
QString savedModelFileName(const QString& name, const QString& filters,
                           const QString& chosenFilter);

// A scene saved under this name goes into one AMF file: the name ends in ".amf", in any case.
bool isAmfFileName(const QString& fileName);

// The ASCII STL files of a scene of count models saved under fileName: its folder and complete
// base name with ".stl" for model 0, then "_<i>.stl" for model i. A name that ends in ".stl" in
// another case keeps that case in every name ("x.Stl", "x_1.Stl").
QStringList stlSetFileNames(const QString& fileName, int count);
