// The floors for the start-up benchmark: the least a Qt Widgets program does to show a window
// of the main window's size. Built twice: a blank window, and (DRAVENHOLM_FLOOR_WITH_TEXT) a
// main window with a menu bar and one line of text, the least a window that shows any text
// does (the font configuration is read, a font loaded, a menu bar made).
#include <QApplication>
#ifdef DRAVENHOLM_FLOOR_WITH_TEXT
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#else
#include <QWidget>
#endif

int main(int argc, char** argv) {
    QApplication app(argc, argv);
#ifdef DRAVENHOLM_FLOOR_WITH_TEXT
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.setCentralWidget(new QLabel(QStringLiteral("Convert from Unit")));
#else
    QWidget window;
#endif
    window.setWindowTitle(QStringLiteral("Floor"));
    window.resize(574, 572);
    window.show();
    return app.exec();
}
