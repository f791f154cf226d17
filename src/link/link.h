// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The link to the radio: one object that owns the link state, the reply timer
// and the serial port, and runs the operations. Nothing outside it
// reads or sets its flags: callers start an operation, take its reply and
// finish it through the verbs below, and hear how it ended as one Outcome.
// Only one operation owns the link at a time; a second one asked for
// meanwhile is refused. Links share nothing, so one per port can run side by
// side on one thread: nothing in an operation waits in place.
//
// An operation is a chain of steps on the frame channel (frame_channel.h),
// which owns the port, the receiver and every wait: a step sends its frame or
// exchanges it under a reply rule, and the next step runs when the channel
// says how that ended. Each operation ends with exactly one finished.

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

#include "link/frame_channel.h"
#include "link/host.h"
#include "link/link_log.h"
#include "link/link_state.h"
#include "link/operation_steps.h"
#include "link/serial_port.h"
#include "link/step_operation.h"
#include "plan/channel_plan.h"
#include "plan/outcome.h"

namespace tarvex {

class ChannelPlan;
struct WriteRefusal;

// Who owns the link.
enum class OperationKind { None, Write, Read, Service };

// Whether a read that went through ends with the "Read OK" box: a check
// that reads the radio on the way to its own report leaves it out.
enum class ReadOkBox { Show, Skip };

class Link : public QObject {
    Q_OBJECT
public:
    Link(ChannelPlan& plan, Host& host, std::unique_ptr<SerialPort> port,
         QObject* parent = nullptr);
    ~Link() override;

    ChannelPlan& plan();
    Host& host();

    // (Re)opens the port on COM `port_number` with "9600,n,8,1". Throws
    // PortError carrying 8002 (no such port), 8005 (held by another program)
    // or another number.
    void open_port(qint16 port_number);
    bool port_open() const;
    // The program is closing: OutBufferCount = 0, then PortOpen = false.
    void close_port();

    // Tests run the link's intervals faster: 1.0 in the product, e.g. 0.02 in tests.
    void set_time_scale(double scale);
    double time_scale() const;
    // A product interval in milliseconds as the link runs it at its time scale.
    int scaled_interval(int ms) const;

    // True while an operation owns the link.
    bool busy() const;

    // Who hears of every frame and every operation from now on (nothing: nobody).
    void set_log(LinkLog* log)
    {
        log_ = log;
        channel_.set_log(log);
    }
    LinkLog* log() const { return log_; }
    // What the next operation is for, beside its name in the link log ("verify after write").
    void name_next_operation(const QString& purpose)
    {
        if (log_)
            log_->name_next_operation(purpose);
    }

    // Starting an operation returns at once; the operation shows its progress
    // through the host and ends with exactly one finished(Outcome). What the
    // user is to be told of the end ("Write OK", why it failed) comes in the
    // Outcome's notices for the starter to show: the link is already free
    // when the boxes open. False, with no finished, while another operation
    // owns the link. A frequency text that
    // is no number ends the write as BadInput before anything is sent
    // ("Transmission ERROR", with the channel and the text as the message's
    // detail). The read goes into `target`: the link's own plan for the
    // window's "Read", another plan to compare the radio with one that stays.
    bool start_write();
    // The last write's reach, as it stood when it ended (or now, while it runs).
    const WriteReach& last_write_reach() const { return write_reach_; }
    bool start_read(ChannelPlan& target, ReadOkBox box = ReadOkBox::Show);

    // Starts an operation with `start` (one of the start_ verbs) and hands
    // its outcome to `then` as it finishes, the link already let go, so that
    // `then` may start the next operation at once. What `then` holds is
    // released from the event loop afterwards: dropping the last hold on this
    // link's owner there is safe. A link owned by another operation gives
    // Refused, from the event loop.
    using OutcomeHandler = std::function<void(const Outcome&)>;
    void start_then(const std::function<bool()>& start, OutcomeHandler then);

    // The close box of the progress window: the write or read counts as no
    // longer running (write_or_read_running(false)), the reply timer off, bar
    // to 0. A write or read waiting meanwhile ends at once as cancelled.
    void progress_window_closed();

    // Ends the running operation at once: nothing more is sent, the wait in
    // progress ends, and the operation returns Cancelled with the window put
    // back as after any operation and no time-out message. A frame already
    // on its way is let finish, so that the radio never gets half a frame.
    // Harmless when nothing runs. For whoever has to stop now: the program
    // being closed, the console tool being interrupted.
    void cancel();

    // --- test mode: the radio's live reports ------------------------------------
    // Hand every reply over as report_received from now on (the test window's
    // Start; the flag of a reply already in is lowered) or no longer (Stop).
    void hand_over_reports(bool on);
    bool handing_over_reports() const;
    // The register monitor's Stop: the last reply is forgotten.
    void forget_reply();
    // Builds a frame and sends it outside any exchange, with no reply awaited
    // (test mode's Start and Stop); finished once the line has settled after
    // it. A port that is not open says "Please check COM Port" and gives
    // PortClosed; a port failing under the frame gives TransmissionError
    // with the port's words as detail.
    using FrameBuilder = std::function<void(LinkState&)>;
    bool start_frame(const FrameBuilder& builder);

    // --- service windows ------------------------------------------------------
    // A service window claims the link for its whole click, so that nothing
    // else runs on it between its steps. Refused (false) while another
    // operation owns the link. The claim ends when the lease goes.
    class Lease {
    public:
        Lease() = default;
        Lease(Lease&& other) noexcept;
        Lease& operator=(Lease&& other) noexcept;
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease();
        explicit operator bool() const { return link_ != nullptr; }
        void release();
    private:
        friend class Link;
        explicit Lease(Link* link) : link_(link) {}
        Link* link_ = nullptr;
    };
    Lease claim(OperationKind kind);
    // The start of a service window's operation: the link claimed (empty
    // lease while another operation owns it) and its exchange state reset as
    // for every operation. `clear_reply` (the reads): the last reply's
    // payload is zeroed, so that a short reply cannot show older bytes.
    Lease claim_service(bool clear_reply);

    // The attempt loop of the service windows: build, transmit_frame, the reply timer at
    // 1000 ms, await the reply; up to three attempts. finished: Ok on any
    // accepted reply, TimedOut when the attempts ran out, BadInput when the
    // builder refused its input, TransmissionError when the port broke down
    // (both with the reason as detail), Cancelled after cancel(). Refused
    // (false) while another operation owns the link (a lease of kind Service
    // held by the caller is fine). The form without a lease claims the link
    // with claim_service(false) for itself.
    bool start_exchange(const FrameBuilder& builder);
    bool start_exchange(const Lease& lease, const FrameBuilder& builder);
    // The payload of the reply taken last.
    const ReplyPayload& take_reply() const { return channel_.reply(); }

signals:
    // The port vanished under the link (see SerialPort::port_lost).
    void port_lost(const QString& reason);
    // An operation took the link (true) or gave it back (false). The window
    // holds its port status refresh and splash timers while the link is busy
    // and arms the refresh when it is free again.
    void busy_changed(bool busy);
    // A write or read of the main window runs: the window keeps "Write" and
    // "Read" disabled meanwhile. False again when it ends, gives up, or the
    // user closes its progress window.
    void write_or_read_running(bool running);
    // A complete reply while reports are handed over (see hand_over_reports).
    void report_received(const tarvex::ReplyPayload& payload);
    // The operation started last has ended.
    void finished(const tarvex::Outcome& outcome);

private:
    friend class Lease;
    // How a step on the channel ended: nothing (its reply came, its frame
    // has settled) or why not.
    using StepEnd = std::function<void(const ChannelFailure* failure)>;

    // --- ownership ---
    Lease claim_line(OperationKind kind);
    void stop_radio_reports();
    // Runs `go` once the frame that ended the radio's live reports (sent
    // when the link was claimed) has left the line; at once without one.
    void when_reports_stopped(std::function<void()> go);
    void finish();
    // The running operation holds `lease` (empty for an exchange inside a
    // service window's own claim) until complete(); the link log hears of it
    // as `name` ("write", "read", "service exchange", "frame").
    void begin_operation(Lease lease, const QString& name);
    // The running operation ends with `outcome`: the link is given back and
    // finished is raised.
    void complete(Outcome outcome);
    void set_write_or_read_running(bool running);

    // --- steps on the channel ---
    void send(const FrameBuilder& builder, StepEnd then);
    void exchange(const FrameBuilder& builder, const ReplyRule& rule, StepEnd then);
    void on_step_end(const ChannelFailure* failure);
    // Runs a write's or read's table of steps as an operation object; `done`
    // once it went through, the words of its failure otherwise.
    void run_steps(StepTable steps, std::function<void()> done);
    void on_steps_finished(const Outcome& outcome);
    // The operation's wait ended with no answer (time-out, lost port, closed
    // progress window): the window put back, and a write or read of the
    // main window says why.
    void give_up(const ChannelFailure& failure);
    // Adds to what the running operation's end tells the user (Outcome::notices).
    void say(Notice notice);
    // Puts the main window back after a write or read.
    void end_operation();
    Outcome end_cancelled(const ChannelFailure& failure);
    // How a wait that ended without a reply ends the write or read: a time-out,
    // or a cancel when the user closed the progress window.
    Outcome unanswered(const ChannelFailure& failure) const;

    // --- the operations ---
    void count_write_reach(std::size_t rows_done);
    void begin_write();
    void write_ended();
    void begin_read();
    void finish_read();
    void begin_exchange(Lease lease, const FrameBuilder& builder);
    Outcome write_refused(const WriteRefusal& refusal);
    Outcome transmission_failed(Outcome failure);
    Outcome read_error(Outcome result);

    ChannelPlan& plan_;
    Host& host_;
    FrameChannel channel_;
    LinkLog* log_ = nullptr;
    StepEnd step_end_;                 // set while a step runs on the channel

    OperationKind operation_ = OperationKind::None;
    Lease running_lease_;
    bool exchanging_ = false;          // a service exchange runs
    bool busy_announced_ = false;      // busy_changed(true) was sent for the running operation
    bool write_or_read_running_ = false;
    bool abandoned_ = false;           // the progress window was closed during a write or read
    bool operation_logged_ = false;    // the link log heard of the running operation's start
    QList<Notice> ending_;             // what the running operation's end tells the user so far
    bool radio_reporting_ = false;     // the last monitor frame sent started live reports
    bool reports_stopping_ = false;    // the frame that ends the live reports is on the line
    std::function<void()> after_reports_stopped_;
    StepOperation* steps_ = nullptr;   // the running write or read (deleted from the event loop)
    std::function<void()> after_steps_;
    ChannelPlan write_plan_;           // what the running write puts into the radio
    ChannelPlan* read_target_ = nullptr;
    ReadOkBox read_ok_box_ = ReadOkBox::Show;
    // After a read gave up on its settings, the reply timer ticks once more
    // and puts the progress window away again.
    QTimer read_give_up_tick_;
    WriteReach write_reach_;
};

}  // namespace tarvex
