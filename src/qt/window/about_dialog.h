#pragma once
// ZMfrmAbout, the version box: its texts come from the core; "OK" closes it and "システム情報"
// shows what the system is.

#include <QDialog>
#include <functional>

#include "figure/app.h"

namespace zm {

class AboutDialog : public QDialog {
 public:
  AboutDialog(App& app, std::function<void()> afterEvent, QWidget* parent);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  App& app_;
  std::function<void()> afterEvent_;
};

}  // namespace zm
