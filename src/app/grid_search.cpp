/*
 * Finds and replaces text in the cells of a table model. Pattern turns the options into one
 * regular expression, and Matches applies it to a cell's displayed text. Step moves one cell along
 * the chosen direction and scope, and FindNext repeats Step until Matches succeeds or the grid
 * runs out, without wrapping round. ReplaceInCell rewrites the non-empty matches in a cell's edit
 * text through the model.
 */
#include "app/grid_search.h"

#include <QAbstractItemModel>

namespace lexi {
namespace {

// Removes every run from '<' to the next '>'; an unclosed '<' stays.
QString StripHtml(const QString& text) {
  static const QRegularExpression tag("<[^>]*>");
  QString result = text;
  return result.remove(tag);
}

}  // namespace

QRegularExpression GridSearch::Pattern(const SearchOptions& options) {
  QString body;
  if (options.wildcards) {
    // With wildcards, '*' becomes '.*', '?' becomes '.', and every other character is escaped; for
    // example, a*b? gives a.*b.
    for (const QChar c : options.text) {
      if (c == '*') body += ".*";
      else if (c == '?') body += ".";
      else body += QRegularExpression::escape(QString(c));
    }
  } else {
    body = QRegularExpression::escape(options.text);
  }
  if (options.wholeWords) body = "\\b" + body + "\\b";
  // The '^' goes outside the word boundaries, so a match must begin at the cell's first character.
  if (options.matchFromFirst) body = "^" + body;
  QRegularExpression::PatternOptions flags = QRegularExpression::UseUnicodePropertiesOption;
  if (!options.caseSensitive) flags |= QRegularExpression::CaseInsensitiveOption;
  return QRegularExpression(body, flags);
}

bool GridSearch::Matches(const SearchOptions& options, const QModelIndex& cell) const {
  if (options.text.isEmpty() || !cell.isValid()) return false;
  if (cell.column() < fixed_ && !options.findInFixed) return false;
  QString text = model_.data(cell, Qt::DisplayRole).toString();
  if (options.ignoreHtml) text = StripHtml(text);
  return Pattern(options).match(text).hasMatch();
}

// The cell after `at` in the search order, within the scope around `anchor`.
QModelIndex GridSearch::Step(const SearchOptions& options, const QModelIndex& at,
                             const QModelIndex& anchor) const {
  const int rows = model_.rowCount(), cols = model_.columnCount();
  int r = at.row(), c = at.column();
  const bool forward = options.direction == SearchOptions::TopToBottom ||
                       options.direction == SearchOptions::LeftToRight;
  const bool byColumn = options.direction == SearchOptions::TopToBottom ||
                        options.direction == SearchOptions::BottomToTop;
  const int d = forward ? 1 : -1;
  if (options.scope == SearchOptions::CurrentRow) {
    c += d;
    // Row and column scopes pin the other coordinate to the anchor and stop at the grid's edge.
    r = anchor.row();
  } else if (options.scope == SearchOptions::CurrentColumn) {
    r += d;
    c = anchor.column();
  } else if (byColumn) {
    r += d;
    // Going down the columns over all cells, the search passes the last row to row 0 of the next
    // column; past the last column Step returns an invalid index, which ends FindNext.
    if (r >= rows) { r = 0; ++c; }
    if (r < 0) { r = rows - 1; --c; }
  } else {
    c += d;
    if (c >= cols) { c = 0; ++r; }
    if (c < 0) { c = cols - 1; --r; }
  }
  if (r < 0 || r >= rows || c < 0 || c >= cols) return {};
  return model_.index(r, c);
}

QModelIndex GridSearch::FindNext(const SearchOptions& options, const QModelIndex& from) const {
  const int rows = model_.rowCount(), cols = model_.columnCount();
  if (rows == 0 || cols == 0 || options.text.isEmpty()) return {};
  const bool forward = options.direction == SearchOptions::TopToBottom ||
                       options.direction == SearchOptions::LeftToRight;
  // With no start cell, the anchor is the first cell (forward) or the last (backward), and that
  // cell is itself tested; otherwise the search starts after from.
  QModelIndex anchor = from.isValid() ? from : model_.index(forward ? 0 : rows - 1, forward ? 0 : cols - 1);
  QModelIndex cell;
  if (from.isValid()) {
    cell = Step(options, from, anchor);
  } else {
    cell = anchor;
  }
  for (; cell.isValid(); cell = Step(options, cell, anchor)) {
    if (Matches(options, cell)) return cell;
  }
  return {};
}

int GridSearch::ReplaceInCell(const SearchOptions& options, const QModelIndex& cell) const {
  // Fixed columns are never changed, even when findInFixed let the search reach them.
  if (cell.column() < fixed_ || !(model_.flags(cell) & Qt::ItemIsEditable)) return 0;
  QString text = model_.data(cell, Qt::EditRole).toString();
  const QRegularExpression pattern = Pattern(options);
  int count = 0;
  QString result;
  int last = 0;
  auto it = pattern.globalMatch(text);
  while (it.hasNext()) {
    auto match = it.next();
    // Empty matches are skipped, so nothing is inserted between characters.
    if (match.capturedLength() == 0) continue;
    result += text.mid(last, match.capturedStart() - last) + options.replacement;
    last = match.capturedEnd();
    ++count;
  }
  if (count == 0) return 0;
  result += text.mid(last);
  model_.setData(cell, result, Qt::EditRole);
  return count;
}

}  // namespace lexi
