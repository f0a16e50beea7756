#pragma once
// NewConstchk, "新規作図の確認": whether the current figure may be replaced by a new one.
// Modeless; its buttons call the core's handlers.

#include <QDialog>
#include <functional>

#include "figure/app.h"

namespace zm {

class NewConstchkDialog : public QDialog {
 public:
  NewConstchkDialog(App& app, std::function<void()> afterEvent, QWidget* parent);

 protected:
  // Closing by the frame or Escape is "キャンセル".
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void Handle(void (*handler)(App&));

  App& app_;
  std::function<void()> afterEvent_;
};

}  // namespace zm
