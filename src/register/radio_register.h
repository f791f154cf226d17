// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The register as an operation's starter uses it: begin() when an operation
// on a radio starts, finish() when it ends. Both land in the local register
// at once (a few milliseconds of SQLite); with a shared server, a sender of
// its own thread passes ended records on. Nothing here waits for the server,
// and nothing that goes wrong here stops a radio being programmed: trouble
// is told once through notice() and the work goes on.

#include <QList>
#include <QObject>
#include <QString>
#include <QThread>

#include <memory>
#include <optional>

#include "register/record_keeper.h"
#include "register/register_location.h"
#include "register/register_record.h"

namespace tarvex {

class LocalRegister;
class SharedSender;

class RadioRegister : public QObject, public RecordKeeper {
    Q_OBJECT
public:
    explicit RadioRegister(RegisterSettings settings, QObject* parent = nullptr);
    // Gives the sender a last chance to pass on what waits (a few seconds at
    // most: what it cannot send waits in the local register for the next run).
    ~RadioRegister() override;

    // The record of an operation that has just begun, kept as "interrupted"
    // until finish() stores how it ended.
    void begin(const RegisterRecord& record) override;
    void finish(const RegisterRecord& record) override;

    bool has_shared_server() const { return sender_ != nullptr; }
    // Why the local register cannot be used; nothing when it can.
    std::optional<QString> local_problem() const;
    // Every trouble told so far, in order.
    const QStringList& notices() const { return notices_; }

signals:
    // A trouble of the register, each once: the local file cannot be used or
    // written, the shared server is away or refuses.
    void notice(const QString& sentence);
    // Records reached the shared server; `waiting` are still to go.
    void sent(int count, int waiting);

private:
    void store(const RegisterRecord& record, bool running);
    void tell(const QString& sentence);

    RegisterSettings settings_;
    std::unique_ptr<LocalRegister> local_;
    QList<RegisterRecord> unstored_;    // could not be written yet (a full disk)
    QThread thread_;
    SharedSender* sender_ = nullptr;
    QStringList notices_;
    bool write_trouble_told_ = false;
};

}  // namespace tarvex
