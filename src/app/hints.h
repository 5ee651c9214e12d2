// Two-part hints, "Short|Long": the short part pops up, the long part goes
// to the status bar (pane four). A hint without "|" is used for both.
#pragma once

#include <QString>

class QAction;
class QObject;
class QToolBar;
class QWidget;

namespace lexi {

void SetHint(QAction* action, const QString& hint);
void SetHint(QWidget* widget, const QString& hint);

// Every button of a tool bar gets its action's tooltip (its full name) as
// its accessible name too, and shows that tooltip whatever the pop-up hint
// setting is: an icon or a three-letter caption says too little.
void NameToolButtons(QToolBar* bar);

// A widget whose tooltip explains it shows the tooltip even with pop-up
// hints off; ShowsTipAlways tells which widgets do (tool buttons too).
void SetTipAlways(QWidget* widget);
bool ShowsTipAlways(const QObject* watched);

}  // namespace lexi
