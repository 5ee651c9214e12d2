/*
 * Splits "Short|Long" hints at the first bar into a tooltip and a status tip. It also marks
 * widgets with a dynamic property that lets their tooltips show whatever the pop-up hint setting
 * is.
 */
#include "app/hints.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

namespace lexi {
namespace {

QString ShortPart(const QString& hint) {
  // Only the first bar splits the hint: "A|B|C" gives "A" and "B|C". With no bar, both parts are
  // the whole text.
  const qsizetype bar = hint.indexOf('|');
  return bar < 0 ? hint : hint.left(bar);
}

QString LongPart(const QString& hint) {
  const qsizetype bar = hint.indexOf('|');
  return bar < 0 ? hint : hint.mid(bar + 1);
}

constexpr const char* kTipAlways = "lexiTipAlways";

}  // namespace

void SetHint(QAction* action, const QString& hint) {
  action->setToolTip(ShortPart(hint));
  action->setStatusTip(LongPart(hint));
}

void SetHint(QWidget* widget, const QString& hint) {
  widget->setToolTip(ShortPart(hint));
  widget->setStatusTip(LongPart(hint));
}

void NameToolButtons(QToolBar* bar) {
  for (QAction* action : bar->actions()) {
    QWidget* button = bar->widgetForAction(action);
    // Actions whose widget is not a tool button, such as separators and embedded widgets, are left
    // alone.
    if (!qobject_cast<QToolButton*>(button)) continue;
    button->setAccessibleName(action->toolTip());
    SetTipAlways(button);
  }
}

void SetTipAlways(QWidget* widget) {
  widget->setProperty(kTipAlways, true);
}

bool ShowsTipAlways(const QObject* watched) {
  return watched && watched->property(kTipAlways).toBool();
}

}  // namespace lexi
