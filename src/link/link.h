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
// An operation is a chain of steps driven by events: a step sends its frame
// and arms the reply wait, and the next step runs when the wait has ended,
// on the port's receive event, the reply timer's tick, a cancel, a lost port
// or a closed progress window. A watchdog bounds each wait, so that a reply
// cut off mid-frame or noise that keeps re-arming the reply timer end as a
// time-out in bounded time. Each operation ends with exactly one finished.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

#include "link/host.h"
#include "link/link_state.h"
#include "link/interval_timer.h"
#include "link/link_log.h"
#include "link/serial_port.h"
#include "plan/outcome.h"

namespace tarvex {

class ChannelPlan;
struct WriteRefusal;

// Who owns the link.
enum class OperationKind { None, Write, Read, Service };

// Whether a read that went through ends with the "Read OK" box: a check
// that reads the radio on the way to its own report leaves it out.
enum class ReadOkBox { Show, Skip };

// Product intervals of the reply timer, in milliseconds (scaled by set_time_scale).
constexpr int kLongReplyInterval = 5000;   // frames of a write, channel requests of a read
constexpr int kShortReplyInterval = 1000;  // settings request of a read, service requests
// After a frame has left the port, the line settles this long (always real time).
constexpr int kSettleMs = 20;
// Replies carry no request number, so before a request the line must be
// quiet: no byte for this long (a frame's bytes follow each other about a
// millisecond apart at 9600 baud). Real time, as the settle time.
constexpr int kQuietLineMs = 20;
// How long after a request that went unanswered (a time-out, a stop, the last
// request of an earlier session on this port) its reply may still come. The
// next request waits until then, dropping what arrives.
constexpr int kLateReplyMs = 250;
// A line that never falls quiet (noise) is not waited on longer than this: the
// request goes out, and only a reply that fits it is taken.
constexpr int kQuietLimitMs = 500;

// How far a write got before it ended: what the radio may now hold of the
// plan sent. Frames of a write are acknowledged in order (the settings, then
// channel 1 to 25), so the count of acknowledged channels says it all.
struct WriteReach {
    bool sent = false;            // a frame of the write went out
    bool settings_taken = false;  // the radio acknowledged the settings
    int channels_taken = 0;       // channels 1 to this were acknowledged
};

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
    void set_log(LinkLog* log) { log_ = log; }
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
    // The register monitor's Stop: the last reply is forgotten, and the link
    // counts as busy for the time-out's message.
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
    // After an exchange of a read ended Ok: the exchange is over, the reply timer goes
    // back to the long interval of the main window's operations, stopped.
    // Gives the reply's payload.
    const ReplyPayload& take_reply();
    // The end of a successful service operation: the link idle again; the
    // reply timer stopped when `stop_reply_timer` (the reads; the writes leave
    // it as the reply left it).
    void finish_service(bool stop_reply_timer);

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
    // How a wait for a reply ended; Cancelled once cancel() has been called,
    // and the operation then ends with end_cancelled().
    enum class WaitOutcome { Reply, TimedOut, Cancelled };
    // What an operation does once its wait for a reply has ended.
    using WaitStep = std::function<void(WaitOutcome)>;

    // --- the transmit path and the pieces the operations share ---
    // What follows a frame: a wait for the radio's reply (the port drops the
    // echo as it comes, see transmit_frame), or nothing, the line settling
    // first in the caller's when_line_settled (SettleLater).
    enum class AfterFrame { SettleLater, Reply };
    // Sends tx_frame[0 .. tx_len-1] as one frame and returns at once; with
    // AfterFrame::Reply the settle time runs on in the port (settle_end_)
    // until the reply wait. Port closed: "Please check COM Port" and nothing
    // sent. Throws PortError when the port fails.
    void transmit_frame(AfterFrame after);
    // transmit_frame only while a write or read of the main window runs (idle 0
    // and neither ended nor abandoned by the user).
    void transmit_while_running(AfterFrame after);
    // Puts the main window back after a write or read.
    void end_operation();
    // Runs `then` once the frame handed over last has left the port and the
    // line has settled after it: Ok, or TransmissionError when the port
    // stopped sending.
    void when_line_settled(std::function<void(Outcome)> then);
    void look_at_line();
    // What arrives from the end of the settle time on is the radio's: the
    // port drops what came before and raises receive events from now on.
    void let_replies_in();

    // --- ownership ---
    Lease claim_line(OperationKind kind);
    void stop_radio_reports();
    // Runs `go` once the frame that ended the radio's live reports (sent
    // when the link was claimed) has left the line; at once without one.
    void when_reports_stopped(std::function<void()> go);
    void note_monitor_frame();
    void finish();
    // The running operation holds `lease` (empty for an exchange inside a
    // service window's own claim) until complete(); the link log hears of it
    // as `name` ("write", "read", "service exchange", "frame").
    void begin_operation(Lease lease, const QString& name);
    // The running operation ends with `outcome`: the link is given back and
    // finished is raised.
    void complete(Outcome outcome);
    // A service exchange under `lease` (empty: inside a service window's own claim).
    void begin_exchange(Lease lease, const FrameBuilder& builder);
    void send_exchange_request();
    void send_exchange_frame();

    // --- receiving and the reply timer ---
    void on_receive_event();
    bool receive_byte();
    void on_reply_timer_tick();
    void abort_report();
    // Adds to what the running operation's end tells the user (Outcome::notices).
    void say(Notice notice);
    void on_port_lost(const QString& reason);

    // --- waiting ---
    // Arms the reply timer with `interval_ms` after a request and clears the flags, in the
    // order the waiters use: reply_arrived, the reply timer, reply_timer_ticked.
    void arm_reply_wait(int interval_ms);
    // Arms the reply wait after a request; `then` runs once it has ended, as
    // the first of: cancelled, a reply, a time-out (a lost port or a closed
    // progress window give the operation up at once).
    void expect_reply(int interval_ms, WaitStep then);
    // Ends the wait under way if one of its ends has come.
    void check_wait();
    // The same from the event loop, for a verb called from inside a handler.
    void check_wait_later();
    void force_abort();
    Outcome end_cancelled();
    // The outcome of the exception being handled: a frame that could not be
    // built is BadInput, a port that failed TransmissionError, with its words.
    static Outcome caught_failure();
    // What the radio left unanswered, for the detail of a time-out.
    QString no_answer_detail() const;
    // How a wait that ended without a reply ends the write or read: a time-out,
    // or a cancel when the user closed the progress window.
    Outcome unanswered() const;
    // When the settle time after a frame handed over ends, from one look at
    // the bytes the port still holds.
    SerialPort::Clock::time_point settle_end_estimate(SerialPort::Clock::time_point handed_over,
                                                      SerialPort::Clock::time_point looked, int waiting) const;
    // Milliseconds until the settle time of the last frame ends; 0 once it has.
    int settle_ms_left() const;

    // --- the quiet line before a request ---
    // Runs `send` once the line has been quiet for kQuietLineMs, no reply to
    // an unanswered request can still come (late_replies_until_) and the last
    // frame has settled; what arrives meanwhile is dropped and logged. Before
    // an operation's first request and before each resend. A cancel meanwhile
    // ends the operation as cancelled instead, with nothing sent.
    void when_line_quiet(std::function<void()> send);
    // The same before a request inside an operation, which waits only while a
    // late reply may still come; at once otherwise.
    void before_request(std::function<void()> send);
    void look_for_quiet();
    // A wait ended without its reply: the reply may still come for a while.
    void expect_late_reply();
    // An accepted frame that is no answer: dropped, with why, in the log.
    void reject_frame(const char* why);
    // Reads what the port holds through the receiver, none of it taken as a reply.
    void take_stale_input();
    // What the port dropped as come before the settle time ended, into the log.
    void log_dropped_input();
    // Noise bytes dropped one by one, logged as one line.
    void log_noise();

    // --- the operations' steps ---
    void begin_write();
    void begin_read();
    void send_settings_for_write();
    void await_settings_acknowledgement();
    void send_channel_for_write(int channel);
    void send_channel_frame(int channel);
    void write_step_done();
    void finish_write();
    void write_ended();
    void ask_settings_for_read();
    void await_settings_of_read();
    void take_settings_of_read();
    void reply_read_step();
    void ask_channel_for_read(int channel);
    void send_channel_request(int channel);
    void finish_read();
    Outcome write_refused(const WriteRefusal& refusal);
    Outcome transmission_failed(Outcome failure);
    Outcome read_error(Outcome result);
    void show_progress();
    void set_write_or_read_running(bool running);

    ChannelPlan& plan_;
    Host& host_;
    std::unique_ptr<SerialPort> port_;
    LinkState state_;
    IntervalTimer reply_timer_;
    LinkLog* log_ = nullptr;
    QByteArray received_;              // the bytes of the frame coming in, for the log
    QByteArray noise_;                 // bytes dropped as no reply's head, for the log

    OperationKind operation_ = OperationKind::None;
    bool exchanging_ = false;          // a service exchange is waiting
    bool reports_stopping_ = false;    // the frame that ends the live reports is on the line
    std::function<void()> after_reports_stopped_;
    SerialPort::Clock::time_point handed_over_{};  // when the last frame was handed to the port
    SerialPort::Clock::time_point settle_end_{};   // the end of the last frame's settle time
    QTimer settle_timer_;              // looks at the line again until it has settled
    QElapsedTimer drain_clock_;
    std::function<void(Outcome)> settled_then_;
    // Bounds every wait: a reply cut off mid-frame or noise that keeps
    // re-arming the reply timer still end as a time-out.
    QTimer watchdog_;
    WaitStep wait_step_;               // set while a reply is awaited
    Lease running_lease_;
    QList<Notice> ending_;             // what the running operation's end tells the user so far
    bool operation_logged_ = false;    // the link log heard of the running operation's start
    ChannelPlan* read_target_ = nullptr;
    ReadOkBox read_ok_box_ = ReadOkBox::Show;
    FrameBuilder exchange_builder_;
    bool port_lost_ = false;           // the port vanished during the running operation
    bool abandoned_ = false;           // the progress window was closed during a write or read
    bool cancelled_ = false;           // cancel() was called during the running operation
    int last_reply_length_ = 0;
    // The quiet line: what runs once it is quiet, when the last byte came,
    // and until when a late reply may still come.
    std::function<void()> after_quiet_;
    QTimer quiet_timer_;
    SerialPort::Clock::time_point quiet_wait_began_{};
    SerialPort::Clock::time_point line_active_at_{};
    SerialPort::Clock::time_point late_replies_until_{};
    // The request awaiting its reply: how often it went out, the first time when.
    QByteArray request_wire_;
    int request_sends_ = 0;
    SerialPort::Clock::time_point request_first_sent_{};
    bool radio_reporting_ = false;     // the last monitor frame sent started live reports
    bool busy_announced_ = false;      // busy_changed(true) was sent for the running operation
    bool write_or_read_running_ = false;
    WriteReach write_reach_;
};

}  // namespace tarvex
