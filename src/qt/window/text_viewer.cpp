#include "qt/window/text_viewer.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "qt/label_font.h"

namespace zm {

namespace {

// Pixels: the report's text at the labels' face, large enough to read.
constexpr int kReportFontSize = 14;

}  // namespace

TextViewer::TextViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("TextViewer");
  setWindowTitle(QString::fromUtf8("作図データの分析"));
  text_ = new QPlainTextEdit(this);
  text_->setObjectName("Text1");
  text_->setReadOnly(true);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setFont(LabelFont(kReportFontSize, Smoothing::kAntialiased));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(text_);
  resize(640, 480);
}

// The report's CR LF line ends become the text box's paragraphs.
void TextViewer::SetText(const QString& text) {
  QString plain = text;
  plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text_->setPlainText(plain);
}

}  // namespace zm
