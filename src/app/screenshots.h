// Pictures of every page of the main window, for looking at the program
// without a screen.
#pragma once

#include <QString>

namespace lexi {

class TMainForm;

// The pictures SaveScreenshots takes: seven pages and seven dialogues.
inline constexpr int kScreenshotCount = 14;

// Saves one PNG per page into folder (created when missing); the number of
// pictures saved. A question or chooser that a page asks on entering (an
// empty list's Open, say) is answered Cancel at once, so nothing waits for
// a user who is not there.
int SaveScreenshots(TMainForm& window, const QString& folder);

// The screenshot mode of the program: the pictures, then the program ends
// without asking anything (nothing was edited); exit code 0 when every
// picture was saved, else 1.
void RunScreenshotMode(TMainForm& window, const QString& folder);

}  // namespace lexi
