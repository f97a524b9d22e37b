/*
 * Finds the printing module's factory function by name and hands the caller ownership of what it
 * makes.
 */
#include "platform/qt/WorksheetPrinting.h"

#include "platform/qt/ModuleLibrary.h"

namespace kansu {

std::unique_ptr<WorksheetPrinting> OpenPrintModule(QWidget& form, const WorksheetPrintTexts& texts,
                                                   const WorksheetPrintCalls& calls) {
  // The cast holds only while the module's function has exactly this type; change both together.
  const auto make = reinterpret_cast<MakeWorksheetPrinting>(
      ModuleFunction(kPrintModule, kMakeWorksheetPrinting));
  return std::unique_ptr<WorksheetPrinting>(make ? make(form, texts, calls) : nullptr);
}

}  // namespace kansu
