#pragma once
// The link to the radio: one object that owns the link state, the reply timer
// and the serial port, and runs the operations. Nothing outside it
// reads or sets its flags: callers start an operation, take its reply and
// finish it through the verbs below, and hear how it ended as one Outcome.
// Only one operation owns the link at a time; a second one asked for
// meanwhile is refused. Links share nothing, so one per port can run side by
// side, each in the thread that owns it.
//
// Every wait for a reply handles events until reply_flag or timeout_flag is
// raised, so receive events, timer ticks and the user's clicks still run. A
// watchdog bounds each wait, so that a reply cut off mid-frame, noise that
// keeps re-arming the reply timer, a progress window closed during a wait or
// a port that vanished all end as a time-out in bounded time.

#include <QObject>
#include <QString>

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

// Who owns the link.
enum class OperationKind { None, Write, Read, Service };

// Product intervals of the reply timer, in milliseconds (scaled by set_time_scale).
constexpr int kLongReplyInterval = 5000;   // frames of a write, channel requests of a read
constexpr int kShortReplyInterval = 1000;  // settings request of a read, service requests
constexpr int kPortStatusDelay = 1000;     // PortStatusRefresh: port status refresh after an operation
// After a frame has left the port, the line settles this long (always real time).
constexpr int kSettleMs = 20;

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
    void Set_Com(qint16 port_number);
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

    // The main window's two operations. A frequency text that is no number
    // ends the write as BadInput before anything is sent ("Transmission
    // ERROR", with the channel and the text as the message's detail).
    Outcome write_radio();
    Outcome read_radio();
    // A read into another plan than the one the link was made with, so that
    // the radio can be compared with a plan that stays as it is.
    Outcome read_radio_into(ChannelPlan& target);

    // The close box of the progress window: buttons back, the reply timer off, bar to 0,
    // PortStatusRefresh armed. A write or read waiting meanwhile ends at once as a time-out.
    void progress_window_closed();

    // Ends the running operation at once: nothing more is sent, the wait in
    // progress ends, and the operation returns Cancelled with the window put
    // back as after any operation and no time-out message. A frame already
    // on its way is let finish, so that the radio never gets half a frame.
    // Harmless when nothing runs. For whoever has to stop now: the program
    // being closed, the console tool being interrupted.
    void cancel();

    // --- test mode: the radio's live reports ------------------------------------
    // Receives the payload of every complete reply while reports are handed over.
    using ReportHandler = std::function<void(const ReplyPayload&)>;
    void set_display_Monit(ReportHandler handler);
    // Hand every reply to the report handler from now on (the test window's
    // Start; the flag of a reply already in is lowered) or no longer (Stop).
    void hand_over_reports(bool on);
    bool handing_over_reports() const;
    // The register monitor's Stop: the last reply is forgotten, and the link
    // counts as busy for the time-out's message.
    void forget_reply();
    // Builds a frame and sends it outside any exchange, with no reply awaited
    // (test mode's Start and Stop). A port that is not open says "Please check
    // COM Port" and gives PortClosed; a port failing under the frame gives
    // TransmissionError with the port's words as detail.

    using FrameBuilder = std::function<void(LinkState&)>;
    Outcome send_frame(const FrameBuilder& builder);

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

    // The attempt loop of the service windows: build, send_uart, the reply timer at
    // 1000 ms, wait; up to three attempts. Ok on any accepted reply, TimedOut
    // when the attempts ran out, BadInput when the builder refused its input,
    // TransmissionError when the port broke down (both with the reason as
    // detail), Refused while another operation owns the link (a lease of kind
    // Service held by the caller is fine), Cancelled after cancel(). The form
    // without a lease claims the link with claim_service(false) for itself.
    Outcome service_exchange(const FrameBuilder& builder);
    Outcome service_exchange(const Lease& lease, const FrameBuilder& builder);
    // After an exchange of a read ended Ok: the exchange is over, the reply timer goes
    // back to the long interval of the main window's operations, stopped.
    // Gives the reply's payload.
    const ReplyPayload& take_reply();
    // The end of a successful service operation: the link idle again, the
    // port status refresh armed; the reply timer stopped when `stop_reply_timer` (the
    // reads; the writes leave it as the reply left it).
    void finish_service(bool stop_reply_timer);

signals:
    // The port vanished under the link (see SerialPort::port_lost).
    void port_lost(const QString& reason);

private:
    friend class Lease;
    enum class WaitOutcome { Reply, TimedOut };
    // Thrown out of a wait once cancel() has been called; the operation
    // catches it and returns Cancelled.
    struct Cancelled {};

    // --- the transmit path and the pieces the operations share ---
    // What follows a frame: nothing (it waits out the settle time), or a wait
    // for the radio's reply (the port drops the echo as it comes, see send_uart).
    enum class AfterFrame { Settle, Reply };
    // Sends tx_frame[0 .. tx_len-1] as one frame. Port closed: "Please check
    // COM Port" and nothing sent. Throws PortError when the port fails.
    // With AfterFrame::Settle it returns when the bytes have left the port and
    // the line has settled; with AfterFrame::Reply at once, the settle time
    // running on in the port (settle_end_) until the reply wait.
    void send_uart(AfterFrame after = AfterFrame::Settle);
    // send_uart only while a write or read of the main window runs (link_idle 0
    // and both main buttons disabled).
    void send_if_running(AfterFrame after = AfterFrame::Settle);
    // Puts the main window back after a write or read.
    void end_operation();
    // The closing step of a write: "E" unless the last wait timed out, then end_operation.
    void send_end_frame();

    // Runs `operation` as one block of the link log, named `name`.
    Outcome logged(const QString& name, const std::function<Outcome()>& operation);

    // --- ownership ---
    Lease claim_line(OperationKind kind);
    void stop_radio_reports();
    void note_monitor_frame();
    void finish();
    Outcome run_exchange(const FrameBuilder& builder);

    // --- receiving and the reply timer ---
    void on_receive_event();
    bool receive_byte();
    void on_reply_timer_tick();
    void abort_report();
    void on_port_lost(const QString& reason);

    // --- waiting ---
    // Arms the reply timer with `interval_ms` after a request and clears the flags, in the
    // order the waiters use: reply_flag, the reply timer, timeout_flag.
    void arm_reply_wait(int interval_ms);
    WaitOutcome await_reply();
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
    void yield_for(int ms);
    // Waits until the frame handed over has left the port and the line has
    // settled after it; returns the moment the settle time ended.
    SerialPort::Clock::time_point settle_after_sending(SerialPort::Clock::time_point handed_over);
    // When the settle time after a frame handed over ends, from one look at
    // the bytes the port still holds.
    SerialPort::Clock::time_point settle_end_estimate(SerialPort::Clock::time_point handed_over,
                                                      SerialPort::Clock::time_point looked, int waiting) const;
    // Milliseconds until the settle time of the last frame ends; 0 once it has.
    int settle_ms_left() const;

    // --- the operations' steps ---
    Outcome run_write();
    Outcome run_read(ChannelPlan& target);
    Outcome write_plan_fits();
    Outcome write_failed(Outcome failure);
    Outcome read_failed(Outcome failure);
    Outcome read_error(Outcome result);
    void show_progress();
    void arm_port_status_refresh();

    ChannelPlan& plan_;
    Host& host_;
    std::unique_ptr<SerialPort> port_;
    LinkState state_;
    IntervalTimer reply_timer_;
    ReportHandler display_monit_;
    LinkLog* log_ = nullptr;
    QByteArray received_;              // the bytes of the frame coming in, for the log

    OperationKind operation_ = OperationKind::None;
    bool exchanging_ = false;          // a service exchange is waiting
    bool sending_ = false;             // send_uart is putting a frame on the line
    int awaiting_reply_ = 0;           // depth of await_reply() calls under way
    SerialPort::Clock::time_point settle_end_{};   // the end of the last frame's settle time
    bool watchdog_fired_ = false;
    bool port_lost_ = false;           // the port vanished during the running operation
    bool abandoned_ = false;           // the progress window was closed during a write or read
    bool reporting_abort_ = false;     // the abort's message box is open
    bool cancelled_ = false;           // cancel() was called during the running operation
    int last_reply_length_ = 0;
    bool radio_reporting_ = false;     // the last monitor frame sent started live reports
};

}  // namespace tarvex
