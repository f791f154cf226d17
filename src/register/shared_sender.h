// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sends the local register's ended records on to the shop's shared server,
// in a thread of its own: the server may be slow, away, or refuse, and none
// of that may hold a radio up. Each batch goes in one transaction, and a
// record the server already has (its answer was lost, the bench went down
// before it marked the batch) is passed over by its id; only then does the
// local register mark the batch sent. A server that is away is tried again
// every retry interval, and its trouble is told once until it answers.

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

#include "register/register_location.h"

namespace tarvex {

class LocalRegister;
class RegisterConnection;

class SharedSender : public QObject {
    Q_OBJECT
public:
    SharedSender(QString local_path, SharedServer server, int retry_ms);
    ~SharedSender() override;

public slots:
    // Sends what is waiting; tries again later when the server is away.
    void send_pending();
    // A last sending, then the thread ends.
    void finish_up();

signals:
    // The server is away or refused (once, until it answers again).
    void trouble(const QString& sentence);
    // The server answered again after trouble.
    void answering();
    // `count` records reached the server; `waiting` are still to go.
    void sent(int count, int waiting);

private:
    bool send_batch(int& count, QString& trouble_words);
    void failed(const QString& sentence);

    QString local_path_;
    SharedServer server_;
    std::unique_ptr<LocalRegister> local_;
    std::unique_ptr<RegisterConnection> shared_;
    QTimer* retry_ = nullptr;
    bool in_trouble_ = false;
};

}  // namespace tarvex
