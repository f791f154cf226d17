// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/port_menu.h"

#include <QAction>
#include <QMenu>

#include "ops/host.h"
#include "link/port_access.h"
#include "link/serial_port.h"

namespace tarvex {

QString port_status_text(bool open)
{
    return open ? PortMenu::tr("COM Open") : PortMenu::tr("COM Closed");
}

const std::array<PortMenuItem, kPortMenuItems>& port_menu_items()
{
    // The wording differs from item to item ("error" for COM1, one message
    // without a number from COM7 on); the radio's users know these texts.
    static const std::array<PortMenuItem, kPortMenuItems> items{{
        {1, false, QT_TRANSLATE_NOOP("tarvex::PortMenu", "COM1 error")},
        {2, true, QT_TRANSLATE_NOOP("tarvex::PortMenu", "COM2 Error")},
        {3, false, QT_TRANSLATE_NOOP("tarvex::PortMenu", "COM3 Error")},
        {4, false, QT_TRANSLATE_NOOP("tarvex::PortMenu", "COM4 Error")},
        {5, false, QT_TRANSLATE_NOOP("tarvex::PortMenu", "COM5 Error")},
        {6, false, QT_TRANSLATE_NOOP("tarvex::PortMenu", "COM6 Error")},
        {7, false, QT_TRANSLATE_NOOP("tarvex::PortMenu", "COM Error")},
        {8, false, "COM Error"},
        {9, false, "COM Error"},
        {10, false, "COM Error"},
        {11, false, "COM Error"},
        {12, false, "COM Error"},
        {13, false, "COM Error"},
        {14, false, "COM Error"},
        {15, false, "COM Error"},
        {16, false, "COM Error"},
    }};
    return items;
}

PortMenu::PortMenu(QMenu* menu, Host& host, std::function<void(qint16)> set_com,
                   std::function<QStringList()> devices, QObject* parent)
    : QObject(parent), host_(host), set_com_(std::move(set_com)), devices_(std::move(devices))
{
    for (const PortMenuItem& item : port_menu_items()) {
        QAction* action = menu->addAction(QStringLiteral("com%1").arg(item.number));
        action->setObjectName(QStringLiteral("com%1").arg(item.number));
        action->setCheckable(true);
        const int number = item.number;
        connect(action, &QAction::triggered, this, [this, number] { choose(number); });
        actions_[number - 1] = action;
    }
    // Which device stands behind a number can change while the program runs
    // (a cable plugged in), so the tooltips are made when the menu opens.
    menu->setToolTipsVisible(true);
    connect(menu, &QMenu::aboutToShow, this, &PortMenu::refresh_tooltips);
}

void PortMenu::uncheck_all_ports()
{
    for (QAction* action : actions_)
        action->setChecked(false);
}

void PortMenu::check(int number)
{
    item(number)->setChecked(true);
}

void PortMenu::choose(int number)
{
    const PortMenuItem& entry = port_menu_items()[number - 1];
    com_port_ = number;
    // A triggered checkable item flips its own mark; the marks follow the outcome only.
    const bool was_checked = !item(number)->isChecked();
    try {
        set_com_(qint16(com_port_));
        uncheck_all_ports();
        check(number);
        host_.show_status(QStringLiteral("COM%1").arg(number));
    } catch (const PortError& error) {
        // A port this user may not open gets a message of its own, with the
        // device and the fix: the item's message would send the technician
        // looking for another program that holds the port.
        const bool denied = error.number() == kErrorPortNoPermission;
        const bool reported = denied || entry.reports_every_error || error.number() == kErrorNoSuchPort
                              || error.number() == kErrorPortInUse;
        if (!reported) {
            item(number)->setChecked(was_checked);
            return;
        }
        host_.message(denied ? cannot_open_sentence(error) : tr(entry.error_message),
                      tr("NOTE"), MessageIcon::Warning, MessageButtons::Ok);
        host_.show_status(port_status_text(false));
        uncheck_all_ports();
    }
}

void PortMenu::refresh_tooltips()
{
    if (!devices_)
        return;
    const QStringList devices = devices_();
    for (const PortMenuItem& entry : port_menu_items()) {
        const QString device = devices.value(entry.number - 1);
        item(entry.number)->setToolTip(device.isEmpty()
                                           ? tr("No device for COM%1").arg(entry.number)
                                           : device);
    }
}

}  // namespace tarvex
