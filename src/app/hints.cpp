#include "app/hints.h"

#include <QAction>
#include <QWidget>

namespace lexi {
namespace {

QString ShortPart(const QString& hint) {
  const qsizetype bar = hint.indexOf('|');
  return bar < 0 ? hint : hint.left(bar);
}

QString LongPart(const QString& hint) {
  const qsizetype bar = hint.indexOf('|');
  return bar < 0 ? hint : hint.mid(bar + 1);
}

}  // namespace

void SetHint(QAction* action, const QString& hint) {
  action->setToolTip(ShortPart(hint));
  action->setStatusTip(LongPart(hint));
}

void SetHint(QWidget* widget, const QString& hint) {
  widget->setToolTip(ShortPart(hint));
  widget->setStatusTip(LongPart(hint));
}

}  // namespace lexi
