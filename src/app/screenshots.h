// Pictures of every page of the main window, for looking at the program
// without a screen.
#pragma once

#include <QString>

namespace lexi {

class TMainForm;

// Saves one PNG per page into folder (created when missing); the number of
// pictures saved.
int SaveScreenshots(TMainForm& window, const QString& folder);

}  // namespace lexi
