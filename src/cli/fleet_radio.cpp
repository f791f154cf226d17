#include "cli/fleet_radio.h"

#include <QElapsedTimer>

#include <algorithm>
#include <memory>

#include "cli/backup_options.h"
#include "cli/id_console.h"
#include "cli/link_log_file.h"
#include "cli/link_session.h"
#include "link/host.h"
#include "link/link.h"
#include "link/link_texts.h"
#include "link/qt_serial_port.h"
#include "link/radio_check.h"
#include "link/service_ops.h"

namespace tarvex::cli {
namespace {

// The operations' window for one radio of a fleet: its status texts and
// progress go out as the worker's signals, and it keeps the last words that
// a failure leaves for the radio's line.
class FleetHost : public WindowlessHost {
public:
    using StatusSink = std::function<void(const QString&)>;
    using ProgressSink = std::function<void(int percent)>;

    FleetHost(StatusSink status, ProgressSink progress) : status_(std::move(status)), progress_(std::move(progress)) {}

    // What went wrong, in the operation's words: its last message box, or
    // its last status text when it showed none.
    QString last_words() const { return last_message_.isEmpty() ? last_status_ : last_message_; }

    void set_status_text(const QString& text) override
    {
        // The empty text that clears the panel, and the bare "COM" a give-up
        // leaves until a refresh that never comes on the console, say nothing.
        if (text.isEmpty() || text == link_text::kPortStatusPlaceholder)
            return;
        last_status_ = text;
        status_(text);
    }
    MessageAnswer show_message(const QString& text, const QString&, MessageIcon, MessageButtons buttons,
                               const QString& detail) override
    {
        last_message_ = detail.isEmpty() ? text : text + QLatin1Char(' ') + detail;
        status_(last_message_);
        // Nobody answers a Yes/No box: No, the answer that changes nothing.
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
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
    QString last_status_;
    QString last_message_;
};

// The device was looked up in the main thread; the port reaches just that one.
std::unique_ptr<SerialPort> fleet_serial_port(const FleetPort& port)
{
    if (!port.choice.device.isEmpty())
        return QtSerialPort::on_device(port.choice.device);
    const QString device = port.device;
    return std::make_unique<QtSerialPort>([device](int) { return device; });
}

// How an operation that did not go through ends the radio's line.
RadioResult failure(const Outcome& outcome)
{
    return outcome == OutcomeKind::Cancelled ? RadioResult::Interrupted : RadioResult::Failed;
}

// The operation itself: the only place a fleet run talks to the link.
void run_operation(Link& link, FleetHost& host, const RadioTask& task, RadioOutcome& outcome)
{
    const auto failed = [&outcome, &host](RadioResult result, const QString& words = QString()) {
        outcome.result = result;
        outcome.detail = words.isEmpty() ? host.last_words() : words;
    };

    // A write or read ended: ok with its last words, or failed with them.
    const auto ended_well = [&outcome, &host, &failed](const Outcome& result) {
        if (!result) {
            failed(failure(result));
            return false;
        }
        outcome.result = RadioResult::Ok;
        outcome.detail = host.last_words();
        return true;
    };

    switch (task.operation) {
    case FleetOperation::Write: {
        // Nobody is there to answer for a radio that cannot be read: it is not written.
        const BackedUpWrite write = write_with_backup(link, task.backup, [](const QString&) { return false; });
        if (write.stopped != BackedUpWrite::Stop::None)
            return failed(failure(write.outcome), stopped_write_words(write));
        if (!ended_well(write.outcome) || !task.verify)
            return;
        // --verify: the radio held up against the plan as the write sent it.
        if (const VerifyOutcome verify = task.verify(link, ChannelPlan(link.plan())); !verify.ok)
            return failed(verify.interrupted ? RadioResult::Interrupted : RadioResult::Failed, verify.problem);
        outcome.verified = true;
        outcome.detail = QStringLiteral("Verify OK");
        return;
    }
    case FleetOperation::Read:
        if (ended_well(link.read_radio()))
            outcome.plan = link.plan();
        return;
    case FleetOperation::WriteId: {
        // An ID counts as used only once the radio gives it back.
        const QString id = QString::number(task.id);
        IdConsole written(id);
        const Outcome write = write_id(link, written);
        if (!write)
            return failed(failure(write));
        IdConsole back;
        const Outcome read = read_id(link, back);
        if (!read) {
            return failed(failure(read),
                          QStringLiteral("ID %1 was sent but not read back (%2)").arg(id, host.last_words()));
        }
        if (back.id_text() != id)
            return failed(RadioResult::Failed, QStringLiteral("ID %1 was sent, the radio gives %2").arg(id, back.id_text()));
        outcome.result = RadioResult::Ok;
        outcome.detail = QStringLiteral("ID %1 written and read back").arg(id);
        return;
    }
    }
}

}  // namespace

VerifyOutcome verify_written_plan(Link& link, const ChannelPlan& written)
{
    const RadioCheck check = check_radio(link, written);
    if (check.result == OutcomeKind::Cancelled)
        return {false, true, QString()};
    if (!check.result) {
        return {false, false, QStringLiteral("written, but the radio could not be read back (%1): not verified")
                                  .arg(check.result.detail())};
    }
    if (!check.differences.isEmpty()) {
        return {false, false,
                QStringLiteral("Verify failed (written -> radio): ")
                    + difference_lines(check.differences).join(QStringLiteral("; "))};
    }
    return {true, false, QString()};
}

RadioWorker::RadioWorker(RadioTask task, const FleetStop& stop) : task_(std::move(task)), stop_(stop) {}

void RadioWorker::run()
{
    QElapsedTimer clock;
    clock.start();
    const int row = task_.row;
    FleetHost host([this, row](const QString& text) { emit status(row, text); },
                   [this, row](int percent) { emit progress(row, percent); });
    ChannelPlan plan = task_.plan;
    const std::unique_ptr<LinkLogLines> link_log = link_log_for(task_.port.label);
    Link link(plan, host, fleet_serial_port(task_.port));
    link.set_log(link_log.get());
    // Queued into this thread: the cancel reaches the link inside its own wait.
    connect(&stop_, &FleetStop::stop, &link, &Link::cancel, Qt::QueuedConnection);
    if (task_.time_scale)
        link.set_time_scale(*task_.time_scale);

    try {
        link.Set_Com(qint16(task_.port.choice.number));
    } catch (const PortError& error) {
        outcome_.result = RadioResult::NotOpened;
        outcome_.detail = QStringLiteral("Cannot open %1.").arg(error.detail());
    }
    if (outcome_.result != RadioResult::NotOpened) {
        if (stop_.requested())
            outcome_.result = RadioResult::Interrupted;
        else
            run_operation(link, host, task_, outcome_);
        link.close_port();
    }
    outcome_.duration_ms = clock.elapsed();
}

}  // namespace tarvex::cli
