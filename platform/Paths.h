#pragma once
// Where the program keeps its own files (the settings file, the calculator memory).

#include "ScopedSeam.h"

#include <QString>

namespace dravenholm::platform {

// The executable's folder when it can be written, otherwise the per-user configuration
// folder (created when missing). Ends without a slash.
QString DataFolder();
// The data folder of a program in `programFolder`, decided as DataFolder() decides it.
QString DataFolderFor(const QString& programFolder);
// DataFolder() + "/" + name.
QString DataFilePath(const QString& name);
// The executable's folder (for Help/ and other files shipped with the program).
QString ProgramFolder();

// Tests point the data folder at a temporary folder while this lives.
QString& DataFolderSlot();
using ScopedDataFolder = ScopedSeam<QString, DataFolderSlot>;

} // namespace dravenholm::platform
