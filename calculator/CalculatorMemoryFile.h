#pragma once
// Reading and writing the calculator's memory file (mem.dat in the program's data folder).

#include <QString>

namespace dravenholm {

// The path of the memory file.
QString CalculatorMemoryFilePath();

// The stored value; 0 when the file does not exist. A file that cannot be read (a folder, a
// pipe, no access), is shorter than 8 bytes or holds no finite number raises InOutError, whose
// message names the file. A read-only file is read.
double LoadCalculatorMemory(const QString& path);

// Writes the value as exactly 8 bytes. A failed write raises InOutError and leaves the old
// file as it was; a read-only file is not replaced.
void SaveCalculatorMemory(const QString& path, double value);

} // namespace dravenholm
