#pragma once
// TextViewer, the report window "作図データの分析": the report in a multi-line text box with
// both scroll bars and no wrapping, in a monospaced Japanese font so its columns line up.

#include <QWidget>

class QPlainTextEdit;

namespace zm {

class TextViewer : public QWidget {
 public:
  explicit TextViewer(QWidget* parent);
  void SetText(const QString& text);

 private:
  QPlainTextEdit* text_;
};

}  // namespace zm
