// InstTable's model: "No", "English Title" and "Instruction" for rows 1 to
// 36; only the "Instruction" column is edited.
#pragma once

#include <QAbstractTableModel>

namespace lexi {

struct InstructionGrid;

class InstructionModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit InstructionModel(InstructionGrid& grid, QObject* parent = nullptr);
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  void Refresh();

 signals:

 private:
  InstructionGrid& grid_;
};

}  // namespace lexi
