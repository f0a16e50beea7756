// zomeda [FILE]: the program's window, with FILE loaded when it is given.

#include <QApplication>
#include <QFont>
#include <QIcon>

#include "qt/window/zm_win.h"

int main(int argc, char** argv) {
  Q_INIT_RESOURCE(zomeda);  // the icon, compiled into the window's static library
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zomeda / Win"));
  QApplication::setDesktopFileName(QStringLiteral("zomeda"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/zomeda.svg")));
  // Menus, dialogs and the status bar in a face with Japanese glyphs.
  QFont font = QApplication::font();
  font.setFamilies({QStringLiteral("Noto Sans CJK JP"), font.family()});
  QApplication::setFont(font);
  zm::ZMwin window;
  window.show();
  // A construction file named on the command line (as the desktop entry passes it) is opened.
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1) window.Open(arguments.at(1));
  return QApplication::exec();
}
