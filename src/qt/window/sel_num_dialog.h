#pragma once
// ZMSelNum, "数値の選択": the number dialog. Modeless; its state is the core's
// (App::dialogs.selNum), which Refresh shows; its buttons call the core's handlers.

#include <QDialog>
#include <functional>

#include "figure/app.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zm {

class SelNumDialog : public QDialog {
 public:
  SelNumDialog(App& app, std::function<void()> afterEvent, QWidget* parent);
  void Refresh();

 protected:
  // Closing by the frame answers as "キャンセル" does, so the construction never waits for ever.
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Handle(const std::function<void()>& handler);
  int SelectedLine() const;

  App& app_;
  std::function<void()> afterEvent_;
  QPushButton* command1_;
  QListWidget* numList_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
  QPushButton* newNum_;
  QLineEdit* text1_;
  QLabel* label2_;
  QLabel* label3_;
  QPushButton* newNumOK_;
  QPushButton* newNumCancel_;
};

}  // namespace zm
