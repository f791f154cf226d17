// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The port menu "Port(&C)": sixteen items "com1" to "com16" built from one
// table and served by one handler. A choice reopens the port on that number,
// moves the check mark and names the port in the first status panel; a
// failure is reported in the item's own words, except a port this user may
// not open, which is reported with its device and the fix.

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QAction;
class QMenu;

namespace tarvex {

class Host;

struct PortMenuItem {
    int number;                   // 1..16, also the caption "comN" and the status "COMN"
    bool reports_every_error;     // com2 reports any failure; the rest only 8002 and 8005
    const char* error_message;    // shown in a "NOTE" box when the choice fails
};

constexpr int kPortMenuItems = 16;

// The first status panel's word for the port: "COM Open" or "COM Closed".
QString port_status_text(bool open);
const std::array<PortMenuItem, kPortMenuItems>& port_menu_items();

class PortMenu : public QObject {
    Q_OBJECT
public:
    // set_com reopens the port on a number and throws PortError on failure;
    // devices names the host devices of COM1..COM16 in order, an empty name
    // for a number without one (for the tooltips; asked once per opening,
    // since it lists the host's ports).
    PortMenu(QMenu* menu, Host& host, std::function<void(qint16)> set_com,
             std::function<QStringList()> devices, QObject* parent = nullptr);

    // The click handler of the item of port `number`.
    void choose(int number);
    void uncheck_all_ports();
    void check(int number);

    QAction* item(int number) const { return actions_[number - 1]; }
    // The number of the item chosen last; 0 until the first choice.
    int com_port() const { return com_port_; }

private:
    void refresh_tooltips();

    Host& host_;
    std::function<void(qint16)> set_com_;
    std::function<QStringList()> devices_;
    std::array<QAction*, kPortMenuItems> actions_{};
    int com_port_ = 0;
};

}  // namespace tarvex
