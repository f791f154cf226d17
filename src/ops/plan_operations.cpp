// SPDX-License-Identifier: GPL-3.0-or-later
#include "ops/plan_operations.h"

#include "ops/link_texts.h"
#include "ops/notices.h"

namespace tarvex {

// Starts a write or read on the link and turns the signals of the running transfer into host
// calls. start wires those signals, then hands the transfer to the link, which runs it. running_
// tells whether the window counts an operation as running, and give_up_tick_ puts the progress
// window away once more after a transfer that asks for it.
PlanOperations::PlanOperations(Link& link, ChannelPlan& plan, Host& host, QObject* parent)
    : QObject(parent), link_(link), plan_(plan), host_(host)
{
    connect(&link_, &Link::port_closed_at_send, this, [this] { host_.tell({notices::port_closed_at_send()}); });
    give_up_tick_.setSingleShot(true);
    connect(&give_up_tick_, &QTimer::timeout, this, &PlanOperations::hide_progress);
    // Any operation that takes the link ends the wait for that tick.
    connect(&link_, &Link::busy_changed, this, [this](bool busy) {
        if (busy)
            give_up_tick_.stop();
    });
}

bool PlanOperations::start_write()
{
    return start(std::make_unique<WriteOperation>(plan_), QStringLiteral("write"), true);
}

bool PlanOperations::start_read(ChannelPlan& target, ReadOkBox box)
{
    return start(std::make_unique<ReadOperation>(target, box), QStringLiteral("read"), false);
}

bool PlanOperations::start(std::unique_ptr<PlanTransfer> transfer, const QString& name, bool write)
{
    // Tested before anything is touched, so a refused start leaves the last write's reach and the
    // pending tick alone.
    if (link_.busy())
        return false;
    // The plain pointer is for the connections and transfer_, since the unique_ptr is moved into
    // the link below.
    PlanTransfer* running = transfer.get();
    connect(running, &PlanTransfer::window_up, this, [this, write](int full_scale) {
        set_running(true);
        if (write) {
            host_.set_progress(0, true);
            host_.show_progress_window(link_text::kWriteCaption, full_scale);
            host_.show_status(link_text::kWriting);
        } else {
            host_.show_progress_window(link_text::kReadCaption, full_scale);
            host_.set_progress(0, true);
            host_.show_status(link_text::kReading);
        }
    });
    connect(running, &PlanTransfer::progress, this, [this](int value) { host_.set_progress(value, true); });
    connect(running, &PlanTransfer::answered, this, [this] { host_.plan_changed(); });
    connect(running, &PlanTransfer::plan_changed, this, [this] { host_.plan_changed(); });
    connect(running, &PlanTransfer::window_released, this, [this] { set_running(false); });
    connect(running, &PlanTransfer::window_down, this, &PlanOperations::hide_progress);
    // Before the link hears of the end: its finished finds the reach counted.
    connect(running, &PlanTransfer::finished, this, [this, running] {
        // A transfer without a reach leaves the value of the last write standing.
        if (running->reach())
            write_reach_ = *running->reach();
        if (running->ticks_once_more())
            give_up_tick_.start(link_.scaled_interval(kLongReplyInterval));
    });
    // A write that ends without a reach must not show the one from the write before it.
    if (write)
        write_reach_ = {};
    give_up_tick_.stop();
    transfer_ = running;
    return link_.run(std::move(transfer), name);
}

void PlanOperations::progress_window_closed()
{
    // Done before the stop, so that the window_released the stopped transfer emits finds running_
    // already false and write_or_read_running is not emitted twice.
    set_running(false);
    host_.set_progress(0, false);
    // transfer_ becomes null once the transfer is deleted, so a window closed after that does not
    // stop another operation on the link.
    if (transfer_ && link_.busy())
        link_.stop();
}

void PlanOperations::set_running(bool running)
{
    if (running == running_)
        return;
    running_ = running;
    emit write_or_read_running(running);
}

void PlanOperations::hide_progress()
{
    host_.set_progress(0, false);
    host_.hide_progress_window();
}

}  // namespace tarvex
