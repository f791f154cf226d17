#pragma once
// The application's style with two of its pictures taken without waking Qt's
// image-format plugins at start-up.
//
// The Fusion style keeps its pictures as PNG files in Qt's resources. Reading
// one through Qt's image reader with format detection on makes the reader ask
// every installed image plugin (GIF, JPEG, ICO ...) whether it reads PNG,
// loading each plugin library, although PNG is built into Qt. Two such reads
// happen before the main window is first painted: the menu bar's extension
// button icon (made with every menu bar, shown only when the menus do not fit)
// and the rounded frame of every group box. This style makes the icon when it
// is first drawn and reads the frame with detection off; everything looks
// exactly as the underlying style draws it.

#include <QPixmap>
#include <QProxyStyle>

namespace tarvex {

class StartupStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Wraps the style named `key` (the one the application would use).
    explicit StartupStyle(const QString& key);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    // Fusion's group box frame, read once; null under other styles.
    QPixmap group_box_frame_;
    bool fusion_;
};

// Puts StartupStyle over the application's own style (the desktop's, or the
// one chosen with -style or QT_STYLE_OVERRIDE).
void install_startup_style();

}  // namespace tarvex
