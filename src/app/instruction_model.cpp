/*
 * Presents the instruction grid as a three-column table of kShownInstructionCount rows: the
 * number, the title from the instruction texts and the grid's own cell text. Row r shows
 * instruction r + 1, so row 0 reads and writes Cells[1] and the grid's cell 0 is never touched.
 * Edits to the third column go straight into the grid. Refresh tells views that the grid changed
 * underneath the model.
 */
#include "app/instruction_model.h"

#include <QPalette>

#include "app/text_input.h"
#include "session/session.h"
#include "settings/instruction_texts.h"

namespace lexi {

InstructionModel::InstructionModel(InstructionGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid) {}

int InstructionModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kShownInstructionCount;
}

int InstructionModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QVariant InstructionModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int n = index.row() + 1;
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    switch (index.column()) {
      case 0: return n;
      case 1: return ToQString(InstructionTitle(n));
      default: return ToQString(grid_.Cells[static_cast<size_t>(n)]);
    }
  }
  // The two fixed columns are painted in the button colour, which sets them apart from the
  // editable one.
  if (role == Qt::BackgroundRole && index.column() < 2) return QPalette().brush(QPalette::Button);
  return {};
}

QVariant InstructionModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // Row headers count from 1 so that they match the "No" column.
  if (orientation == Qt::Vertical) return section + 1;
  static const char* const kHeadings[3] = {QT_TR_NOOP("No"), QT_TR_NOOP("English Title"),
                                           QT_TR_NOOP("Instruction")};
  return section >= 0 && section < 3 ? QVariant(tr(kHeadings[section])) : QVariant();
}

Qt::ItemFlags InstructionModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (index.column() == 2) flags |= Qt::ItemIsEditable;
  return flags;
}

bool InstructionModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole || index.column() != 2) return false;
  grid_.Cells[static_cast<size_t>(index.row() + 1)] = FromQString(value.toString());
  emit dataChanged(index, index);
  return true;
}

void InstructionModel::Refresh() {
  // One signal spanning every row and all three columns redraws the whole table after the grid is
  // changed outside the model.
  emit dataChanged(index(0, 0), index(kShownInstructionCount - 1, 2));
}

}  // namespace lexi
