#pragma once

#include <QFunctionPointer>
#include <QString>

namespace kansu {

// The parts of the desktop program that the first frame does not need — the loudspeaker
// (Qt Multimedia and the sound server's libraries) and the printer (Qt Print Support) — are
// shared libraries of their own, opened the first time they are used, so that the start
// neither loads nor relocates them. Installed, they lie in the program's library folder
// (lib/kansu beside bin); run from the build folder, in its modules folder.

// The folder the modules are opened from, for the program running now.
QString ModuleFolder();
// The same for a program in the folder `programFolder` (absolute, without links).
QString ModuleFolderFor(const QString& programFolder);

// The function `symbol` of the library file `file`, opened if it is not yet; null where the
// file is missing, is no library for this program or lacks the function. Never unloaded.
QFunctionPointer FunctionInLibrary(const QString& file, const char* symbol);

// The same in the module `name` (its file libNAME.so in ModuleFolder()).
QFunctionPointer ModuleFunction(const char* name, const char* symbol);

}  // namespace kansu
