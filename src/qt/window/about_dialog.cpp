/*
 * Builds the non-modal version box from the texts AboutBoxTexts gives. A grid lays out the icon,
 * title, version, description and a row of two buttons. Each button, and closing the window, calls
 * the matching ZMfrmAbout handler with the App and then runs afterEvent_, so the window follows
 * the core's state. Escape goes through close, so it ends up on the same path as the window's
 * close button.
 */
#include "qt/window/about_dialog.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "window/about.h"

namespace zm {

namespace {

QLabel* Label(const char* name, const std::string& text, QWidget* parent) {
  auto* label = new QLabel(QString::fromStdString(text), parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

AboutDialog::AboutDialog(App& app, std::function<void()> afterEvent, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      app_(app),
      afterEvent_(std::move(afterEvent)) {
  setObjectName("ZMfrmAbout");
  setModal(false);
  const AboutTexts texts = AboutBoxTexts();
  setWindowTitle(QString::fromStdString(texts.caption));
  auto* icon = new QLabel(this);
  icon->setObjectName("picIcon");
  icon->setPixmap(QIcon(":/zomeda.svg").pixmap(48, 48));
  auto* title = Label("lblTitle", texts.lblTitle, this);
  // The title's font is the label's default made four points larger and bold; for example, a
  // 9-point default gives a 13-point bold title.
  QFont big = title->font();
  big.setPointSize(big.pointSize() + 4);
  big.setBold(true);
  title->setFont(big);
  auto* description = Label("lblDescription", texts.lblDescription, this);
  description->setWordWrap(true);
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("cmdOK");
  ok->setDefault(true);
  auto* info = new QPushButton(QString::fromUtf8("システム情報"), this);
  info->setObjectName("Command1");
  info->setAutoDefault(false);

  auto* layout = new QGridLayout(this);
  // The icon spans rows 0 to 2 of column 0, beside the title, version and description, and the
  // buttons take row 3 across both columns.
  layout->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
  layout->addWidget(title, 0, 1);
  layout->addWidget(Label("lblVersion", texts.lblVersion, this), 1, 1);
  layout->addWidget(description, 2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(info);
  layout->addLayout(buttons, 3, 0, 1, 2);
  // SetFixedSize holds the dialog to its layout's size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(ok, &QPushButton::clicked, this, [this] {
    ZMfrmAbout::cmdOK_Click(app_);
    afterEvent_();
  });
  connect(info, &QPushButton::clicked, this, [this] {
    ZMfrmAbout::Command1_Click(app_);
    afterEvent_();
  });
}

void AboutDialog::closeEvent(QCloseEvent* event) {
  // The OK handler runs only while the core's flag marks the box as shown.
  if (app_.dialogs.aboutVisible) {
    ZMfrmAbout::cmdOK_Click(app_);
    afterEvent_();
  }
  // The close is accepted whether or not the handler ran.
  event->accept();
}

// Escape is "OK", the box's cancel button.
void AboutDialog::reject() { close(); }

}  // namespace zm
