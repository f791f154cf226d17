// SPDX-License-Identifier: GPL-3.0-or-later
// What a channel sheet says: the heading, the settings and the table of
// channels, as a rich-text document that Qt lays out and breaks into pages.

#include <QCoreApplication>
#include <QTextDocument>

#include <utility>

#include "file/channel_csv.h"
#include "sheet/channel_sheet.h"

namespace tarvex {
namespace {

// The sheet's own words are translated; the plan's values never are.
QString sheet_words(const char* text)
{
    return QCoreApplication::translate("tarvex::ChannelSheet", text);
}

QString cell(const QString& text, const char* tag = "td")
{
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), text.toHtmlEscaped());
}

// The radio-wide settings, one line each, under the captions of the window.
QString settings_lines(const ChannelPlan& plan)
{
    const std::pair<const char*, QString> lines[] = {
        {QT_TRANSLATE_NOOP("tarvex::ChannelSheet", "Model"), plan.settings.model},
        {QT_TRANSLATE_NOOP("tarvex::ChannelSheet", "Region"), plan.settings.region_text},
        {QT_TRANSLATE_NOOP("tarvex::ChannelSheet", "Total number of channels"), QString::number(plan.channels_in_use())},
        {QT_TRANSLATE_NOOP("tarvex::ChannelSheet", "Tx"), plan.settings.tx_enable},
        {QT_TRANSLATE_NOOP("tarvex::ChannelSheet", "BusyCh Lock"), plan.settings.busy_lock},
        {QT_TRANSLATE_NOOP("tarvex::ChannelSheet", "FSK"), plan.settings.fsk},
    };
    // The captions stand apart from their values, the longest one too.
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\">");
    for (const auto& [caption, value] : lines)
        html += QStringLiteral("<tr><td style=\"padding-right: 12px\">%1:</td>")
                    .arg(sheet_words(caption).toHtmlEscaped())
            + cell(value) + QStringLiteral("</tr>");
    return html + QStringLiteral("</table>");
}

// "Duplex + 5 MHz" beside a channel that sends elsewhere (the offset as
// people say it: "0.5", "0.0125", no trailing zeros); nothing beside a
// simplex one.
QString shift_text(const ChannelRow& channel)
{
    const std::optional<DuplexShift> shift = duplex_shift(channel);
    if (!shift)
        return QString();
    QString offset = shift->offset_mhz;
    while (offset.endsWith(u'0'))
        offset.chop(1);
    if (offset.endsWith(u'.'))
        offset.chop(1);
    return sheet_words(QT_TRANSLATE_NOOP("tarvex::ChannelSheet", "Duplex %1 %2 MHz")).arg(shift->direction, offset);
}

QString channel_table(const ChannelPlan& plan)
{
    const char* const headers[] = {
        QT_TRANSLATE_NOOP("tarvex::ChannelSheet", "Ch"),        QT_TRANSLATE_NOOP("tarvex::ChannelSheet", "Rx MHz"),
        QT_TRANSLATE_NOOP("tarvex::ChannelSheet", "Rx code"),   QT_TRANSLATE_NOOP("tarvex::ChannelSheet", "Tx MHz"),
        QT_TRANSLATE_NOOP("tarvex::ChannelSheet", "Tx code"),   QT_TRANSLATE_NOOP("tarvex::ChannelSheet", "bandwidth"),
        QT_TRANSLATE_NOOP("tarvex::ChannelSheet", "Shift")};
    QString html = QStringLiteral(
        "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
        "style=\"border-collapse: collapse\"><thead><tr>");
    for (const char* header : headers)
        html += cell(sheet_words(header), "th");
    html += QStringLiteral("</tr></thead>");
    for (int row = 0; row < plan.channels_in_use(); ++row) {
        const ChannelRow& channel = plan.rows[row];
        html += QStringLiteral("<tr>") + cell(QString::number(row + 1)) + cell(channel.rx_freq)
            + cell(channel.rx_code) + cell(channel.tx_freq) + cell(channel.tx_code) + cell(channel.bandwidth)
            + cell(shift_text(channel)) + QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

}  // namespace

void fill_sheet_document(QTextDocument& document, const SheetPlan& sheet)
{
    document.setDocumentMargin(0);
    const QString printed =
        sheet_words(QT_TRANSLATE_NOOP("tarvex::ChannelSheet", "Printed %1")).arg(sheet_date_time(sheet.printed));
    document.setHtml(QStringLiteral("<h2>%1</h2><p>%2</p>").arg(sheet.name.toHtmlEscaped(), printed.toHtmlEscaped())
                     + settings_lines(sheet.plan) + QStringLiteral("<p></p>") + channel_table(sheet.plan));
}

}  // namespace tarvex
