// SPDX-License-Identifier: GPL-3.0-or-later
#include "register/shared_sender.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include "register/local_register.h"

namespace tarvex {
namespace {

constexpr int kBatch = 200;

}  // namespace

SharedSender::SharedSender(QString local_path, SharedServer server, int retry_ms)
    : local_path_(std::move(local_path)), server_(std::move(server)), retry_(new QTimer(this))
{
    retry_->setSingleShot(true);
    retry_->setInterval(retry_ms);
    connect(retry_, &QTimer::timeout, this, &SharedSender::send_pending);
}

SharedSender::~SharedSender() = default;

void SharedSender::failed(const QString& sentence)
{
    shared_.reset();
    if (!in_trouble_) {
        in_trouble_ = true;
        emit trouble(sentence);
    }
    retry_->start();
}

void SharedSender::send_pending()
{
    retry_->stop();
    if (!local_) {
        local_ = std::make_unique<LocalRegister>(local_path_);
        local_->end_records_of_gone_processes();
    }
    if (!local_->is_open())
        return;   // the register's owner has said why
    if (!shared_) {
        shared_ = std::make_unique<RegisterConnection>();
        if (std::optional<QString> problem = shared_->open_shared(server_)) {
            failed(*problem + QStringLiteral(" The records are kept on this bench and sent on when it answers."));
            return;
        }
    }
    int count = 0;
    bool more = true;
    while (more) {
        int batch = 0;
        QString error;
        if (!send_batch(batch, error)) {
            if (!error.isEmpty())
                failed(error);
            return;
        }
        count += batch;
        more = batch == kBatch;
    }
    if (in_trouble_) {
        in_trouble_ = false;
        emit answering();
    }
    if (count > 0)
        emit sent(count, local_->unsent_count());
}

bool SharedSender::send_batch(int& count, QString& trouble_words)
{
    const QList<RegisterRecord> records = local_->unsent(kBatch);
    if (records.isEmpty())
        return true;
    QSqlDatabase database = shared_->database();
    QString error;
    if (database.transaction()) {
        QSqlQuery query(database);
        query.prepare(QStringLiteral("INSERT INTO register_records (%1) VALUES (:id, :time, :bench, :user_name, :port,"
                                     " :device, :radio_id, :operation, :plan_file, :plan_sha256, :backup_file, :result,"
                                     " :last_words, :milliseconds) ON CONFLICT (id) DO NOTHING")
                          .arg(record_columns()));
        for (const RegisterRecord& record : records) {
            bind_record(query, record, RegisterDialect::Shared);
            if (!query.exec()) {
                error = query.lastError().text();
                break;
            }
        }
        query.finish();
        if (error.isEmpty() && !database.commit())
            error = database.lastError().text();
        if (!error.isEmpty())
            database.rollback();
    } else {
        error = database.lastError().text();
    }
    if (!error.isEmpty()) {
        trouble_words = (QStringLiteral("The register server %1 did not take the records: %2 They are kept on this bench and"
                              " sent on when it answers.")
                   .arg(shared_->shown(), error.trimmed()));
        return false;
    }
    QList<QUuid> ids;
    for (const RegisterRecord& record : records)
        ids.append(record.id);
    // Should this fail, the batch goes again later and the server passes
    // over what it has.
    if (local_->mark_sent(ids))
        return false;
    count = static_cast<int>(records.size());
    return true;
}

void SharedSender::finish_up()
{
    send_pending();
    retry_->stop();
    shared_.reset();
    local_.reset();
    QThread::currentThread()->quit();
}

}  // namespace tarvex
