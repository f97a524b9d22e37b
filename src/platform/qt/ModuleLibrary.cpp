#include "platform/qt/ModuleLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace kansu {

namespace {

// Whether `path` lies in `folder` (both absolute and without links).
bool Within(const QString& path, const QString& folder) {
  return !folder.isEmpty() && (path == folder || path.startsWith(folder + QLatin1Char('/')));
}

}  // namespace

QString ModuleFolder() {
  return ModuleFolderFor(QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath());
}

QString ModuleFolderFor(const QString& program) {
  // Only a program that was itself built there looks in the build folder: an installed one
  // never opens code from a path that someone else could make.
  const QString buildTree = QFileInfo(QStringLiteral(KANSU_BUILD_TREE)).canonicalFilePath();
  if (Within(program, buildTree)) return QStringLiteral(KANSU_BUILD_MODULES);
  return QDir::cleanPath(program + QLatin1Char('/') + QStringLiteral(KANSU_MODULES_FROM_BIN));
}

QFunctionPointer FunctionInLibrary(const QString& file, const char* symbol) {
  // A bare name would have the dynamic loader search its own path: only the file asked for.
  if (!QFileInfo(file).isAbsolute()) return nullptr;
  QLibrary library(file);
  if (!library.load()) return nullptr;
  return library.resolve(symbol);
}

QFunctionPointer ModuleFunction(const char* name, const char* symbol) {
  return FunctionInLibrary(ModuleFolder() + QStringLiteral("/lib") + QLatin1String(name) +
                               QStringLiteral(".so"),
                           symbol);
}

}  // namespace kansu
