#include "ui/startup_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <qdrawutil.h>

#include <optional>

namespace tarvex {
namespace {

// An icon that asks the style for the real one the first time anything about
// it is needed.
class DeferredStandardIcon : public QIconEngine {
public:
    DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which,
                         const QStyleOption* option, const QWidget* widget)
        : style_(style), which_(which), widget_(widget)
    {
        if (option)
            option_ = *option;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }
    QString key() const override { return QStringLiteral("tarvex.deferred"); }

private:
    const QIcon& icon()
    {
        if (!icon_) {
            // The application's style may have been replaced since.
            const QStyle* style = style_ ? style_.get() : QApplication::style();
            icon_ = style->standardIcon(which_, option_ ? &*option_ : nullptr, widget_);
        }
        return *icon_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    std::optional<QStyleOption> option_;
    // The widget the icon was asked for, while it exists.
    QPointer<const QWidget> widget_;
    std::optional<QIcon> icon_;
};

// Where Fusion keeps its group box frame, and how it lays the frame out: the
// frame starts below the title, its corners are 6 pixels.
const QString kGroupBoxFrame =
    QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
constexpr int kGroupBoxTopMargin = 3;
constexpr int kGroupBoxCorner = 6;

QPixmap read_png_without_plugins(const QString& file)
{
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace

StartupStyle::StartupStyle(const QString& key)
    : QProxyStyle(key), fusion_(key.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0)
{
    if (fusion_)
        group_box_frame_ = read_png_without_plugins(kGroupBoxFrame);
}

QIcon StartupStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const
{
    // Every menu bar and tool bar asks for these when it is made.
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
        return QIcon(new DeferredStandardIcon(baseStyle(), icon, option, widget));
    return QProxyStyle::standardIcon(icon, option, widget);
}

void StartupStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const
{
    if (element != PE_FrameGroupBox || group_box_frame_.isNull()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // As Fusion draws it: a box without a title or check box sits almost at
    // the top; otherwise the frame starts below the title's line.
    int top = kGroupBoxTopMargin;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    if (!box || box->isCheckable() || !box->title().isEmpty())
        top += qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
    const QMargins corners(kGroupBoxCorner, kGroupBoxCorner, kGroupBoxCorner, kGroupBoxCorner);
    qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), corners, group_box_frame_);
}

void install_startup_style()
{
    QApplication::setStyle(new StartupStyle(QApplication::style()->name()));
}

}  // namespace tarvex
