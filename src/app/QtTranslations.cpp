#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

namespace kansu {

namespace {

// The language the user reads first (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG), as Qt reads
// it for its own translations.
bool ReadsJapaneseFirst() {
  const QStringList languages = QLocale::system().uiLanguages();
  return !languages.isEmpty() && QLocale(languages.first()).language() == QLocale::Japanese;
}

}  // namespace

void LoadQtTranslations(QCoreApplication& application) {
  if (!ReadsJapaneseFirst()) return;
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  auto* translator = new QTranslator(&application);
  // "qt" gathers the catalogues of every Qt module that has one (qtbase_ja and the others).
  for (const char* catalogue : {"qt", "qtbase"}) {
    if (translator->load(QLocale(QLocale::Japanese), catalogue, "_", folder)) {
      QCoreApplication::installTranslator(translator);
      return;
    }
  }
  delete translator;
  std::fprintf(stderr,
               "kansu: Qt's Japanese translations are not in %s (Debian's qt6-translations-l10n); "
               "Qt's dialogs speak English\n",
               folder.toLocal8Bit().constData());
}

}  // namespace kansu
