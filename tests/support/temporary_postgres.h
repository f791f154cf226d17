// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A PostgreSQL server of Debian's postgresql package made for one test in a
// folder of its own (initdb), listening on a Unix socket in that folder and
// on no network address, stopped and removed at the end. PostgreSQL refuses
// to run as root: under root (CI) the server runs as the user "nobody".

#include <QString>
#include <QTemporaryDir>

class TemporaryPostgres {
public:
    TemporaryPostgres();
    ~TemporaryPostgres();
    TemporaryPostgres(const TemporaryPostgres&) = delete;
    TemporaryPostgres& operator=(const TemporaryPostgres&) = delete;

    // Where Debian keeps the server's programs (the newest version); empty
    // when the postgresql package is not installed.
    static QString programs_folder();

    // Makes the cluster the first time, then starts the server and waits
    // until it takes connections. Why not, in `problem`.
    bool start(QString* problem = nullptr);
    bool stop(QString* problem = nullptr);
    bool running() const { return running_; }

    // The register URL of the server's own database.
    QString url() const;

private:
    bool run(const QString& program, const QStringList& arguments, QString* problem) const;

    QTemporaryDir folder_;
    bool made_ = false;
    bool running_ = false;
};
