// Two-part hints, "Short|Long": the short part pops up, the long part goes
// to the status bar (pane four). A hint without "|" is used for both.
#pragma once

#include <QString>

class QAction;
class QWidget;

namespace lexi {

void SetHint(QAction* action, const QString& hint);
void SetHint(QWidget* widget, const QString& hint);

}  // namespace lexi
