// SPDX-License-Identifier: GPL-3.0-or-later
#include "register/radio_register.h"

#include <QDeadlineTimer>

#include "register/local_register.h"
#include "register/shared_sender.h"

namespace tarvex {
namespace {

// How long the end of a program waits for the last records to reach the
// server: a little more than one attempt to reach it.
constexpr int kLastSendingMs = 8000;

}  // namespace

RadioRegister::RadioRegister(RegisterSettings settings, QObject* parent)
    : QObject(parent), settings_(std::move(settings)), local_(std::make_unique<LocalRegister>(settings_.local_path))
{
    if (!local_->is_open())
        tell(local_->problem() + QStringLiteral(" Nothing is recorded on this bench meanwhile."));
    if (settings_.shared_url.isEmpty())
        return;
    const SharedServerParse parse = parse_shared_server(settings_.shared_url);
    if (!parse.server) {
        tell(parse.problem);
        return;
    }
    if (!local_->is_open())
        return;   // records reach the server only through the local register
    sender_ = new SharedSender(settings_.local_path, *parse.server, settings_.retry_ms);
    sender_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, sender_, &QObject::deleteLater);
    connect(sender_, &SharedSender::trouble, this, &RadioRegister::tell);
    connect(sender_, &SharedSender::sent, this, &RadioRegister::sent);
    thread_.setObjectName(QStringLiteral("register sender"));
    thread_.start();
    // Whatever an earlier run left waiting goes first.
    QMetaObject::invokeMethod(sender_, &SharedSender::send_pending, Qt::QueuedConnection);
}

RadioRegister::~RadioRegister()
{
    if (local_->is_open()) {
        for (const RegisterRecord& record : std::exchange(unstored_, {}))
            local_->store(record, false);
    }
    if (!sender_)
        return;
    QMetaObject::invokeMethod(sender_, &SharedSender::finish_up, Qt::QueuedConnection);
    if (!thread_.wait(QDeadlineTimer(kLastSendingMs))) {
        // A server that holds its answer back: what it has not taken waits
        // in the local register, whole, for the next run.
        thread_.terminate();
        thread_.wait();
    }
}

std::optional<QString> RadioRegister::local_problem() const
{
    if (local_->is_open())
        return std::nullopt;
    return local_->problem();
}

void RadioRegister::tell(const QString& sentence)
{
    notices_.append(sentence);
    emit notice(sentence);
}

void RadioRegister::store(const RegisterRecord& record, bool running)
{
    if (!local_->is_open())
        return;
    // Those that could not be written before go first, in order.
    while (!unstored_.isEmpty() && !local_->store(unstored_.first(), false))
        unstored_.removeFirst();
    if (!unstored_.isEmpty()) {
        unstored_.removeIf([&](const RegisterRecord& held) { return held.id == record.id; });
        unstored_.append(record);
        return;
    }
    if (std::optional<QString> problem = local_->store(record, running)) {
        if (!running)
            unstored_.append(record);
        if (!write_trouble_told_) {
            write_trouble_told_ = true;
            tell(*problem + QStringLiteral(" The records wait in memory until it can be written."));
        }
        return;
    }
    write_trouble_told_ = false;
    if (sender_ && !running)
        QMetaObject::invokeMethod(sender_, &SharedSender::send_pending, Qt::QueuedConnection);
}

void RadioRegister::begin(const RegisterRecord& record)
{
    RegisterRecord running = record;
    running.result = RecordResult::Interrupted;
    store(running, true);
}

void RadioRegister::finish(const RegisterRecord& record)
{
    store(record, false);
}

}  // namespace tarvex
