#pragma once

class QCoreApplication;

namespace kansu {

// Qt's own words (the buttons of its dialogs and alerts, the file and print dialogs, the text
// boxes' edit menu) in Japanese when the user's language is Japanese, and in English, as Qt
// is written, otherwise: the program's own texts are Japanese whatever the language. Call once,
// after the application object exists; the translation lives as long as it. Where the user's
// language is Japanese and Qt's translations are missing, says so once on standard error.
void LoadQtTranslations(QCoreApplication& application);

}  // namespace kansu
