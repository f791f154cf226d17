// The start-up style: the main window reaches the screen without loading any
// image-format plugin, and what the style draws differently is pixel for
// pixel what the underlying style draws.

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QStyleFactory>
#include <QTest>

#include <memory>

#include "scripted_dialogs.h"
#include "ui/main_window.h"
#include "ui/startup_style.h"

using namespace tarvex;

namespace {

// The plugin libraries this process has mapped so far.
QStringList mapped_image_plugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    // An unreadable map gives the same empty list as a process without plugins, so the caller
    // makes sure that /proc/self/maps exists before it trusts an empty result.
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (line.contains("/imageformats/"))
            plugins << QString::fromLocal8Bit(line.mid(line.lastIndexOf(' ') + 1));
    }
    // The kernel lists a library once for each mapped segment, so one plugin shows up on several
    // lines.
    plugins.removeDuplicates();
    return plugins;
}

QImage rendered(QWidget& widget, QStyle& style)
{
    // setStyle() does not take ownership: the style must outlive the widget's use of it.
    widget.setStyle(&style);
    // Both renderings need the same size, or the images would differ whatever the style draws.
    widget.resize(200, 120);
    return widget.grab().toImage();
}

}  // namespace

class StartupStyleTest : public QObject {
    Q_OBJECT
private slots:
    // First, while the process is fresh: nothing before it has read an image.
    void window_is_painted_without_image_plugins();
    void group_box_frames_match_the_base_style_data();
    void group_box_frames_match_the_base_style();
    void extension_icon_matches_the_base_style();
};

void StartupStyleTest::window_is_painted_without_image_plugins()
{
    if (!QFile::exists(QStringLiteral("/proc/self/maps")))
        QSKIP("needs /proc to see which libraries are loaded");
    // A plugin mapped before this point would still be in the map at the end and be blamed on the
    // window, so the list must start out empty.
    QVERIFY(mapped_image_plugins().isEmpty());
    install_startup_style();
    qputenv("TARVEX_COM1", QByteArray());
    test::ScriptedDialogs dialogs;
    MainWindowOptions options;
    options.dialogs = &dialogs;
    MainWindow window(options);
    bool painted = false;
    connect(&window, &MainWindow::first_painted, this, [&painted] { painted = true; });
    window.show();
    // show() only schedules the painting; the event loop has to run until the signal arrives, or
    // the map would be read before anything was drawn.
    QTRY_VERIFY(painted);
    QCOMPARE(mapped_image_plugins(), QStringList());
    // Leave without the exit question.
    dialogs.answers.push_back(MessageAnswer::Yes);
    window.close();
}

void StartupStyleTest::group_box_frames_match_the_base_style_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("checkable");
    QTest::newRow("titled") << QStringLiteral("Channel Edit") << false;
    QTest::newRow("untitled") << QString() << false;
    QTest::newRow("checkable, untitled") << QString() << true;
}

void StartupStyleTest::group_box_frames_match_the_base_style()
{
    QFETCH(QString, title);
    QFETCH(bool, checkable);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    StartupStyle ours(QStringLiteral("Fusion"));
    // Declared after both styles, so it is destroyed before them and never holds a dangling style.
    QGroupBox box(title);
    box.setCheckable(checkable);
    const QImage expected = rendered(box, *fusion);
    // The same box is drawn again, so only the style differs between the two images.
    QCOMPARE(rendered(box, ours), expected);
}

void StartupStyleTest::extension_icon_matches_the_base_style()
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    StartupStyle ours(QStringLiteral("Fusion"));
    for (const auto which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon icon = ours.standardIcon(which);
        const QIcon expected = fusion->standardIcon(which);
        // Two null icons would pass the comparisons below, so an icon must exist first.
        QCOMPARE(icon.isNull(), false);
        QCOMPARE(icon.availableSizes(), expected.availableSizes());
        // Compares the picture the icon hands out for each requested side, which the list of
        // available sizes alone would not show.
        for (const int side : {8, 16, 32})
            QCOMPARE(icon.pixmap(side).toImage(), expected.pixmap(side).toImage());
    }
}

QTEST_MAIN(StartupStyleTest)
#include "tst_startup_style.moc"
