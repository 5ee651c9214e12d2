// Tool bar and window icons, drawn at run time so the program carries no
// image files of its own.
#pragma once

#include <QIcon>
#include <QString>

namespace lexi {

// One of: new, open, save, printsetup, print, copy, cut, paste, undo, redo,
// find, replace, spell, delete, manipulate, chars, merge, help.
QIcon ToolIcon(const QString& name);
// The program's icon: a letter grid.
QIcon AppIcon();

}  // namespace lexi
