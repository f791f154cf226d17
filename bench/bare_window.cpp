// SPDX-License-Identifier: GPL-3.0-or-later
// tarvex-bare-window: the floor for scripts/measure-startup. A plain Qt main
// window of the main window's size holding 150 ordinary widgets (labels and
// buttons in a grid) and nothing else: no menus, no status bar, no serial
// ports, no timers. What Qt itself costs to show that many widgets is what
// our own window's start-up is compared against.
//
// Usage: tarvex-bare-window [WIDTH HEIGHT]   (default 867 x 667)

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

namespace {

constexpr int kWidgets = 150;
constexpr int kColumns = 10;
constexpr int kDefaultWidth = 867;
constexpr int kDefaultHeight = 667;

int size_argument(const QStringList& arguments, int index, int fallback)
{
    bool ok = false;
    const int value = arguments.value(index).toInt(&ok);
    return ok && value > 0 ? value : fallback;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();

    QMainWindow window;
    auto* central = new QWidget(&window);
    auto* grid = new QGridLayout(central);
    for (int i = 0; i < kWidgets; ++i) {
        const QString caption = QString::number(i + 1);
        QWidget* widget = i % 2 == 0 ? static_cast<QWidget*>(new QLabel(caption, central))
                                     : new QPushButton(caption, central);
        grid->addWidget(widget, i / kColumns, i % kColumns);
    }
    window.setCentralWidget(central);
    window.resize(size_argument(arguments, 1, kDefaultWidth),
                  size_argument(arguments, 2, kDefaultHeight));
    window.show();
    return app.exec();
}
