// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shared register server a bench is set to, remembered in the window's
// settings and used by the command-line tool too when it is not told one.
// A password is never remembered: the settings file is plain text, and
// libpq's ~/.pgpass or PGPASSWORD keep it better.

#include <QString>

namespace tarvex {

QString remembered_register_server();
// Remembers `url` without its password (an empty URL: no shared server);
// says whether a password was left out.
bool remember_register_server(const QString& url);

}  // namespace tarvex
