/*
 * Builds the modeless number dialog, routes each user action into the core's handler for it, and
 * mirrors the core's state back onto the widgets. Every signal, the frame's close and Enter go
 * through Handle. Handle runs the handler, calls Refresh while app_.dialogs.selNum.visible is
 * still set, and then calls afterEvent_ so the owner can update. Refresh shows either the list
 * half or the new-number half, depending on the core's mode, and copies the list and text from
 * SelNumState.
 */
#include "qt/window/sel_num_dialog.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/events.h"
#include "window/sel_num.h"

namespace zm {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Auto-default is off, so Enter on a focused button is not taken by the button and reaches
// keyPressEvent. Bold is used for the Command1 and NewNum captions.
QPushButton* Button(const char* name, const char* caption, QWidget* parent, bool bold = false) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  if (bold) {
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
  }
  return button;
}

}  // namespace

// The widgets sit on a two-column grid. Rows 0 to 2 are the list half, row 3 is a rule, and rows 4
// to 7 are the new-number half. Only Refresh decides which half is visible.
SelNumDialog::SelNumDialog(App& app, std::function<void()> afterEvent, QWidget* parent)
    : QDialog(parent), app_(app), afterEvent_(std::move(afterEvent)) {
  setObjectName("ZMSelNum");
  setWindowTitle(QString::fromUtf8("数値の選択"));
  setModal(false);
  command1_ = Button("Command1", "既存の変数から選択する", this, true);
  numList_ = new QListWidget(this);
  numList_->setObjectName("NumList");
  cmdOK_ = Button("Cmd_OK", "OK", this);
  cmdCancel_ = Button("Cmd_Cancel", "キャンセル", this);
  auto* line1 = new QFrame(this);
  line1->setObjectName("Line1");
  line1->setFrameShape(QFrame::HLine);
  newNum_ = Button("NewNum", "新しい変数を追加する", this, true);
  text1_ = new QLineEdit(this);
  text1_->setObjectName("Text1");
  label2_ = new QLabel(QString::fromUtf8("確認 :"), this);
  label2_->setObjectName("Label2");
  label3_ = new QLabel(this);
  label3_->setObjectName("Label3");
  newNumOK_ = Button("NewNumOK", "OK", this);
  newNumCancel_ = Button("NewNumCancel", "キャンセル", this);

  auto* layout = new QGridLayout(this);
  layout->addWidget(command1_, 0, 0, 1, 2);
  layout->addWidget(numList_, 1, 0, 1, 2);
  layout->addWidget(cmdOK_, 2, 0);
  layout->addWidget(cmdCancel_, 2, 1);
  layout->addWidget(line1, 3, 0, 1, 2);
  layout->addWidget(newNum_, 4, 0, 1, 2);
  layout->addWidget(text1_, 5, 0, 1, 2);
  layout->addWidget(label2_, 6, 0);
  layout->addWidget(label3_, 6, 1);
  layout->addWidget(newNumOK_, 7, 0);
  layout->addWidget(newNumCancel_, 7, 1);
  resize(250, 270);

  // Each connection wraps its core handler in Handle, so a refresh and afterEvent_ follow every
  // click. The list's OK and its double click both pass the selected row, or -1 when no row is
  // selected.
  connect(command1_, &QPushButton::clicked, this, [this] { Handle([this] { Command1_Click(app_); }); });
  connect(newNum_, &QPushButton::clicked, this, [this] { Handle([this] { NewNum_Click(app_); }); });
  connect(cmdOK_, &QPushButton::clicked, this, [this] { Handle([this] { Cmd_OK_Click(app_, SelectedLine()); }); });
  connect(numList_, &QListWidget::itemDoubleClicked, this,
          [this] { Handle([this] { NumList_DblClick(app_, SelectedLine()); }); });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { Handle([this] { Cmd_Cancel_Click(app_); }); });
  connect(newNumOK_, &QPushButton::clicked, this, [this] { Handle([this] { NewNumOK_Click(app_); }); });
  connect(newNumCancel_, &QPushButton::clicked, this, [this] { Handle([this] { NewNumCancel_Click(app_); }); });
  // textEdited fires only for the user's typing, not for setText. So Refresh writing Text1 back
  // does not call Text1_Change again.
  connect(text1_, &QLineEdit::textEdited, this, [this](const QString& text) {
    Handle([this, text] { Text1_Change(app_, text.toUtf8().toStdString()); });
  });
}

// A handler that has ended the dialog leaves visible false, and the refresh is skipped.
// afterEvent_ runs in every case.
void SelNumDialog::Handle(const std::function<void()>& handler) {
  handler();
  if (app_.dialogs.selNum.visible) Refresh();
  afterEvent_();
}

// Row of the first selected item, or -1 when none is selected, as in an empty list.
int SelNumDialog::SelectedLine() const {
  const QList<QListWidgetItem*> selected = numList_->selectedItems();
  return selected.isEmpty() ? -1 : numList_->row(selected.front());
}

void SelNumDialog::Refresh() {
  const SelNumState& state = app_.dialogs.selNum;
  QStringList lines;
  for (const std::string& line : state.NumList) lines << Q(line);
  QStringList shown;
  for (int i = 0; i < numList_->count(); ++i) shown << numList_->item(i)->text();
  // The texts are compared first so that an unchanged list keeps its selection and scroll
  // position, which clear would drop.
  if (shown != lines) {
    numList_->clear();
    numList_->addItems(lines);
  }
  // Text1 is written only when it differs, because setText would move the cursor while the user is
  // typing.
  if (text1_->text() != Q(state.Text1)) text1_->setText(Q(state.Text1));
  label3_->setText(Q(state.Label3));
  const bool list = state.mode == SelNumMode::kList;
  // Hidden widgets are disabled as well, so they cannot take focus or answer keys.
  for (QWidget* w : {static_cast<QWidget*>(cmdOK_), static_cast<QWidget*>(cmdCancel_), static_cast<QWidget*>(numList_)}) {
    w->setVisible(list);
    w->setEnabled(list);
  }
  for (QWidget* w : {static_cast<QWidget*>(text1_), static_cast<QWidget*>(newNumOK_), static_cast<QWidget*>(newNumCancel_)}) {
    w->setVisible(!list);
    w->setEnabled(!list);
  }
  label2_->setVisible(!list);
  label3_->setVisible(!list);
  // cmdOK_ is the default button only in list mode.
  cmdOK_->setDefault(list);
  if (!list) text1_->setFocus();
}

// A close while the core still shows the dialog answers with the cancel of the current mode. A
// close after the core has hidden it only accepts the event.
void SelNumDialog::closeEvent(QCloseEvent* event) {
  if (app_.dialogs.selNum.visible) {
    Handle([this] {
      if (app_.dialogs.selNum.mode == SelNumMode::kList) Cmd_Cancel_Click(app_);
      else NewNumCancel_Click(app_);
    });
  }
  event->accept();
}

// Enter answers: "OK" of the list (the form's default button), or the text box's Enter.
void SelNumDialog::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // In new-number mode, Enter goes to the text box's key handler as kKeyEnter, wherever the focus
  // is.
  if (enter && app_.dialogs.selNum.mode == SelNumMode::kNewNumber) {
    Handle([this] { Text1_KeyDown(app_, kKeyEnter); });
    return;
  }
  if (enter) {
    Handle([this] { Cmd_OK_Click(app_, SelectedLine()); });
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    // Escape goes through close(), so closeEvent answers it as a cancel.
    close();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace zm
