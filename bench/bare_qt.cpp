// The floor for any Qt Widgets program: an application object and one
// empty window, shown. With the argument "--text" the window is a label
// with a line of text instead, the floor for a program that draws any text:
// the first text initialises the system's font configuration.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const bool text = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    QWidget empty;
    QLabel label(QStringLiteral("Obwód LC"));
    QWidget& window = text ? static_cast<QWidget&>(label) : empty;
    window.show();
    return QApplication::exec();
}
