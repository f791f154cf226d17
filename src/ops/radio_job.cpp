// SPDX-License-Identifier: GPL-3.0-or-later
#include "ops/radio_job.h"

#include "ops/plan_operations.h"

#include <QTimer>

#include <algorithm>
#include <memory>

#include "ops/host.h"
#include "link/host_serial_port.h"
#include "link/link.h"
#include "link/link_log.h"
#include "ops/link_texts.h"
#include "link/settings_codec.h"
#include "file/channel_file.h"
#include "file/file_digest.h"
#include "ops/end_words.h"
#include "ops/plain_id_view.h"
#include "ops/radio_check.h"
#include "ops/service_operations.h"
#include "ops/write_leaves.h"

namespace tarvex {

// The operations' window for one radio of a fleet: its status texts, boxes
// and progress go out as the radio's signals.
class FleetHost : public WindowlessHost {
public:
    using StatusSink = std::function<void(const QString&)>;
    using ProgressSink = std::function<void(int percent)>;

    FleetHost(StatusSink status, ProgressSink progress) : status_(std::move(status)), progress_(std::move(progress)) {}

    void set_status_text(const QString& text) override
    {
        // The empty text that clears the panel says nothing.
        if (text.isEmpty())
            return;
        status_(text);
    }
    // The bare "COM" a give-up leaves until a port refresh that never comes here.
    void show_port_placeholder(const QString&) override {}
    MessageAnswer show_message(const QString& text, const QString& caption, MessageIcon icon,
                               MessageButtons buttons, const QString& detail) override
    {
        status_(Notice::box(text, caption, icon, detail).words());
        // Nobody answers a Yes/No box: No, the answer that changes nothing.
        return asks_yes_or_no(buttons) ? MessageAnswer::No : MessageAnswer::Ok;
    }
    void show_progress_window(const QString&, int full_scale) override { full_scale_ = std::max(1, full_scale); }
    void set_progress(int value, bool visible) override
    {
        if (!visible)
            return;
        const int percent = std::clamp(value * 100 / full_scale_, 0, 100);
        if (percent != percent_)
            progress_(percent_ = percent);
    }

private:
    StatusSink status_;
    ProgressSink progress_;
    int full_scale_ = 250;
    int percent_ = -1;
};

namespace {

// The device was looked up in the main thread; the port reaches just that one.
std::unique_ptr<SerialPort> fleet_serial_port(const FleetPort& port)
{
    if (!port.choice.device.isEmpty())
        return HostSerialPort::on_device(port.choice.device);
    const QString device = port.device;
    return std::make_unique<HostSerialPort>([device](int) { return device; });
}

// How an operation that did not go through ends the radio's line.
RadioResult failure(const Outcome& outcome)
{
    return outcome == OutcomeKind::Cancelled ? RadioResult::Interrupted : RadioResult::Failed;
}

}  // namespace

RecordResult record_result(const RadioOutcome& outcome)
{
    switch (outcome.result) {
    case RadioResult::Ok:
        return outcome.verified ? RecordResult::Verified : RecordResult::Ok;
    case RadioResult::Failed:
        return RecordResult::Failed;
    case RadioResult::NotOpened:
        return RecordResult::NotOpened;
    case RadioResult::Interrupted:
        return RecordResult::Interrupted;
    }
    return RecordResult::Failed;
}

namespace {

const QString& record_operation_of(FleetOperation operation)
{
    switch (operation) {
    case FleetOperation::Write:
        return record_operation::kWrite;
    case FleetOperation::Read:
        return record_operation::kRead;
    case FleetOperation::WriteId:
        return record_operation::kIdWrite;
    }
    return record_operation::kWrite;
}

}  // namespace

RadioJob::RadioJob(RadioTask task, const FleetStop& stop) : task_(std::move(task)), stop_(stop) {}

RadioJob::~RadioJob() = default;

void RadioJob::start()
{
    clock_.start();
    record_ = OperationRecord({task_.records, task_.port.label, task_.port.device}, record_operation_of(task_.operation),
                              task_.recorded_plan);
    const int row = task_.row;
    host_ = std::make_unique<FleetHost>([this, row](const QString& text) { emit status(row, text); },
                                        [this, row](int percent) { emit progress(row, percent); });
    plan_ = task_.plan;
    if (task_.link_log)
        link_log_ = task_.link_log(task_.port.label);
    link_ = std::make_unique<Link>(fleet_serial_port(task_.port));
    operations_ = std::make_unique<PlanOperations>(*link_, plan_, *host_);
    link_->set_log(link_log_.get());
    connect(&stop_, &FleetStop::stop, link_.get(), &Link::cancel);
    if (task_.time_scale)
        link_->set_time_scale(*task_.time_scale);

    try {
        link_->open_port(qint16(task_.port.choice.number));
    } catch (const PortError& error) {
        outcome_.result = RadioResult::NotOpened;
        outcome_.detail = QStringLiteral("Cannot open %1.").arg(error.detail());
        outcome_.duration_ms = clock_.elapsed();
        record_.finish(record_result(outcome_), outcome_.detail);
        emit done();
        return;
    }
    if (stop_.requested()) {
        outcome_.result = RadioResult::Interrupted;
        return end();
    }
    start_operation();
}

// The only place a fleet run starts an operation on the link.
void RadioJob::start_operation()
{
    outcome_.stage = RadioStage::Operating;
    switch (task_.operation) {
    case FleetOperation::Write:
        return back_up_then_write();
    case FleetOperation::Read:
        // The radio's plan, then its ID.
        return read_radio_plan(*operations_, plan_, ReadOkBox::Show, [this](const RadioReading& reading) { read_ended(reading); });
    case FleetOperation::WriteId:
        // One radio at a time: its two exchanges run in turn.
        return write_id_and_read_back();
    }
}

void RadioJob::failed(RadioResult result, const QString& words)
{
    outcome_.result = result;
    outcome_.detail = words;
}

void RadioJob::identify(std::optional<quint32> id)
{
    if (!id || outcome_.radio_id)
        return;
    outcome_.radio_id = id;
    record_.set_radio_id(id);
    emit identified(task_.row, *id);
}

// A write or read ended: told on the radio's line, ok or failed with its
// words (`words`, or the end's own when there are none).
bool RadioJob::ended_well(const Outcome& result, const QString& words)
{
    host_->tell(result);
    const QString line =
        words.isEmpty() ? end_words(task_.operation == FleetOperation::Read ? EndOf::Read : EndOf::Write, result) : words;
    if (!result) {
        failed(failure(result), line);
        return false;
    }
    outcome_.result = RadioResult::Ok;
    outcome_.detail = line;
    return true;
}

// The radio is read into a backup of its own first. Nobody is there to answer
// for a radio that cannot be read: it is not written.
void RadioJob::back_up_then_write()
{
    outcome_.stage = RadioStage::BackingUp;
    back_up_before_write(*operations_, task_.backup, {}, [this](const BackedUpWrite& kept) {
        identify(kept.radio_id);
        outcome_.backup_path = kept.backup_path;
        record_.set_backup_file(kept.backup_path);
        if (kept.stopped != BackedUpWrite::Stop::None)
            return stopped_for_backup(kept);
        start_write();
    });
}

void RadioJob::start_write()
{
    outcome_.stage = RadioStage::Operating;
    link_->start_then([this] { return operations_->start_write(); }, [this](const Outcome& result) { written(result); });
}

void RadioJob::stopped_for_backup(const BackedUpWrite& stopped)
{
    failed(failure(stopped.outcome), task_.stopped_words ? task_.stopped_words(stopped) : stopped.outcome.detail());
    end();
}

// A write that stopped part-way says on its line what the radio holds now
// and the command that puts its backup back.
void RadioJob::written(const Outcome& written)
{
    const WriteReach& reach = operations_->last_write_reach();
    const RestoreWay way{RestoreWay::Front::Tool, task_.port.label};
    const Outcome result = tell_what_write_left(written, reach, outcome_.backup_path, way);
    const QStringList left = what_write_left(written, reach, outcome_.backup_path, way);
    if (result == OutcomeKind::Cancelled) {
        host_->tell(result);
        failed(RadioResult::Interrupted, left.join(QLatin1Char(' ')));
        return end();
    }
    // The line says how the write ended, then what it left in the radio.
    QStringList words{end_words(EndOf::Write, written)};
    words.append(left);
    words.removeAll(QString());
    if (!ended_well(result, words.join(QLatin1Char(' '))) || !task_.verify)
        return end();
    // --verify: the radio held up against the plan as the write sent it,
    // read into a copy of it so that what the radio does not keep stays.
    outcome_.stage = RadioStage::Verifying;
    link_->name_next_operation(QStringLiteral("verify after write"));
    check_radio(*operations_, plan_, ReadOkBox::Show, [this](const RadioCheck& check) { verify_read_back(check); });
}

void RadioJob::read_ended(const RadioReading& reading)
{
    identify(reading.radio_id);
    // A radio that counts more channels in use than it has says so last.
    const auto channels = parse_number(reading.plan.channel_count);
    const bool count_error = reading.result && channels && *channels > kMaxChannelsInUse;
    if (ended_well(reading.result, count_error ? link_text::kReadFinished : QString()))
        outcome_.plan = reading.plan;
    end();
}

void RadioJob::verify_read_back(const RadioCheck& check)
{
    host_->tell(check.result);
    identify(check.radio_id);
    const Outcome& result = check.result;
    if (result == OutcomeKind::Cancelled) {
        failed(RadioResult::Interrupted, end_words(EndOf::Read, result));
        return end();
    }
    if (!result) {
        failed(RadioResult::Failed, QStringLiteral("written, but the radio could not be read back (%1): not verified")
                                        .arg(result.detail()));
        return end();
    }
    if (!check.differences.isEmpty()) {
        failed(RadioResult::Failed, QStringLiteral("Verify failed (written -> radio): ")
                                        + difference_lines(check.differences).join(QStringLiteral("; ")));
        return end();
    }
    outcome_.verified = true;
    outcome_.detail = QStringLiteral("Verify OK");
    end();
}

void RadioJob::write_id_and_read_back()
{
    // An ID counts as used only once the radio gives it back.
    written_id_ = std::make_unique<PlainIdView>(QString::number(task_.id));
    write_id(*link_, *written_id_, [this](const Outcome& write) {
        host_->tell(write);
        if (!write) {
            failed(failure(write), end_words(EndOf::IdWrite, write));
            return end();
        }
        read_back_id_ = std::make_unique<PlainIdView>();
        read_id(*link_, *read_back_id_, [this](const Outcome& read) {
            host_->tell(read);
            id_read_back(read);
        });
    });
}

void RadioJob::id_read_back(const Outcome& read)
{
    const QString id = QString::number(task_.id);
    if (!read) {
        failed(failure(read), QStringLiteral("ID %1 was sent but not read back (%2)").arg(id, end_words(EndOf::IdRead, read)));
        return end();
    }
    identify(parse_id_text(read_back_id_->id_text()));
    if (read_back_id_->id_text() != id) {
        failed(RadioResult::Failed,
               QStringLiteral("ID %1 was sent, the radio gives %2").arg(id, read_back_id_->id_text()));
        return end();
    }
    outcome_.result = RadioResult::Ok;
    outcome_.detail = QStringLiteral("ID %1 written and read back").arg(id);
    end();
}

void RadioJob::end()
{
    link_->close_port();
    outcome_.duration_ms = clock_.elapsed();
    if (task_.operation == FleetOperation::Read && outcome_.result == RadioResult::Ok)
        record_.set_plan({task_.recorded_plan.file_name, sha256_hex(channel_file_bytes(outcome_.plan))});
    record_.finish(record_result(outcome_), outcome_.detail);
    emit done();
}

}  // namespace tarvex
