/*
 * Builds the non-modal check shown before a new figure replaces the current one. Its three buttons
 * come from a table of name, caption and core handler. Every click goes through Handle, which
 * calls the handler and then afterEvent_. Closing the window, or pressing Escape, counts as Cancel
 * while the core still marks the dialog as shown.
 */
#include "qt/window/new_constchk_dialog.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "window/new_constchk.h"

namespace zm {

NewConstchkDialog::NewConstchkDialog(App& app, std::function<void()> afterEvent, QWidget* parent)
    : QDialog(parent), app_(app), afterEvent_(std::move(afterEvent)) {
  setObjectName("NewConstchk");
  setWindowTitle(QString::fromUtf8("新規作図の確認"));
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  auto* text = new QLabel(QString::fromUtf8("現在の図は失われますが,新しい図を作図しますか。"), this);
  text->setWordWrap(true);
  layout->addWidget(text);
  auto* buttons = new QHBoxLayout;
  struct Button {
    const char* name;
    const char* caption;
    void (*handler)(App&);
  };
  // キャンセル is both the default and the auto-default button, so Enter chooses it.
  const Button kButtons[] = {{"CommandYes", "はい", CommandYes_Click},
                             {"CommandSave", "保存しておく", CommandSave_Click},
                             {"CommandCancel", "キャンセル", CommandCancel_Click}};
  for (const Button& b : kButtons) {
    auto* button = new QPushButton(QString::fromUtf8(b.caption), this);
    button->setObjectName(b.name);
    button->setDefault(b.handler == CommandCancel_Click);
    button->setAutoDefault(b.handler == CommandCancel_Click);
    // The handler is captured by value, because the table entry b lives only as long as the
    // constructor.
    connect(button, &QPushButton::clicked, this, [this, handler = b.handler] { Handle(handler); });
    buttons->addWidget(button);
  }
  layout->addLayout(buttons);
}

// Every button and the close path call the core's handler first and then afterEvent_.
void NewConstchkDialog::Handle(void (*handler)(App&)) {
  handler(app_);
  afterEvent_();
}

// Cancel runs only while the core's flag marks the dialog as shown; the close is accepted either
// way.
void NewConstchkDialog::closeEvent(QCloseEvent* event) {
  if (app_.dialogs.newConstchkVisible) Handle(CommandCancel_Click);
  event->accept();
}

void NewConstchkDialog::reject() { close(); }

}  // namespace zm
