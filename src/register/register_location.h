// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the register lives: the local SQLite file, always, and for a shop
// with several benches the shared PostgreSQL server every bench sends its
// records to, named by a URL:
//
//   postgresql://tarvex@register.shop.example:5432/tarvex
//   postgresql:///tarvex?host=/run/postgresql         (a Unix socket)
//
// A password may stand in the URL, but libpq's own ~/.pgpass or PGPASSWORD
// keep it out of shell histories and process lists; either way no message of
// ours shows it: they name the server by shown_server().

#include <QString>

#include <optional>

namespace tarvex {

// ~/.local/share/Tarvex/register.sqlite, beside the backups folder, the same
// for the window and the tool.
QString default_register_path();

struct SharedServer {
    QString host;          // a name, an address, or a socket folder (starts with "/")
    int port = -1;         // -1: libpq's default
    QString database;
    QString user;
    QString password;      // never shown
    QString options;       // further libpq settings, "sslmode=require;connect_timeout=5"
};

// The server a URL names, or why the URL names none (a sentence without the
// password).
struct SharedServerParse {
    std::optional<SharedServer> server;
    QString problem;
};
SharedServerParse parse_shared_server(const QString& url);

// The server as messages name it: the URL without its password.
QString shown_server(const SharedServer& server);
// The server's URL without its password but with its further settings.
QString server_url(const SharedServer& server);

struct RegisterSettings {
    QString local_path = default_register_path();
    QString shared_url{};      // empty: no shared server
    int retry_ms = 5000;       // how often a server that is away is tried again
};

}  // namespace tarvex
