#pragma once
// The link to the radio: one object that owns the link state, the reply timer
// Timer3 and the serial port, and runs the operations. Only one operation owns
// the link at a time; a second one asked for meanwhile is refused.
//
// Every wait for a reply runs a local event loop until reply_flag or
// timeout_flag is raised, so receive events, timer ticks and the user's clicks
// still run. A watchdog bounds each wait, so that a reply cut off mid-frame,
// noise that keeps re-arming Timer3, a progress window closed during a wait or
// a port that vanished all end as a time-out in bounded time.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#include "link/host.h"
#include "link/link_state.h"
#include "link/reply_timer.h"
#include "link/serial_port.h"

class QEventLoop;

namespace tarvex {

class ChannelPlan;

enum class OperationResult {
    Ok,                // "Write OK" / "Read OK" / service success
    Refused,           // another operation owns the link; nothing was done
    PlanRejected,      // check_plan (or the frame-size rule) refused the plan; nothing sent
    PortClosed,        // the port was not open; nothing sent
    TimedOut,          // the radio did not answer ("Transmission Error，Check Radio", "Read Error", "Read Timeout")
    TransmissionError, // anything else that ended the operation ("Transmission ERROR")
    BadReply,          // a reply that is not what was asked for (a read ends with "Read Error")
    Cancelled,         // cancel() ended it; no message was shown
};

// Who owns the link.
enum class OperationKind { None, Write, Read, Service };

// Product intervals of Timer3, in milliseconds (scaled by set_time_scale).
constexpr int kLongReplyInterval = 5000;   // frames of a write, channel requests of a read
constexpr int kShortReplyInterval = 1000;  // settings request of a read, service requests
constexpr int kPortStatusDelay = 1000;     // Timer1: port status refresh after an operation
// After a frame has left the port, the line settles this long (always real time).
constexpr int kSettleMs = 20;

class Link : public QObject {
    Q_OBJECT
public:
    Link(ChannelPlan& plan, Host& host, std::unique_ptr<SerialPort> port,
         QObject* parent = nullptr);
    ~Link() override;

    LinkState& state();
    SerialPort& port();
    ChannelPlan& plan();
    Host& host();

    // (Re)opens the port on COM `port_number` with "9600,n,8,1". Throws
    // PortError carrying 8002 (no such port), 8005 (held by another program)
    // or another number.
    void Set_Com(qint16 port_number);
    bool port_open() const;

    // Tests run the link's intervals faster: 1.0 in the product, e.g. 0.02 in tests.
    void set_time_scale(double scale);
    double time_scale() const;

    // True while an operation owns the link.
    bool busy() const;
    OperationKind current_operation() const { return operation_; }

    OperationResult write_radio();
    OperationResult read_radio();
    // A read into another plan than the one the link was made with, so that
    // the radio can be compared with a plan that stays as it is.
    OperationResult read_radio_into(ChannelPlan& target);

    // The close box of the progress window: buttons back, Timer3 off, bar to 0,
    // Timer1 armed. A write or read waiting meanwhile ends at once as a time-out.
    void progress_window_closed();

    // Ends the running operation at once: nothing more is sent, the wait in
    // progress ends, and the operation returns Cancelled with the window put
    // back as after any operation and no time-out message. A frame already
    // on its way is let finish, so that the radio never gets half a frame.
    // Harmless when nothing runs. For whoever has to stop now: the program
    // being closed, the console tool being interrupted.
    void cancel();

    // Test mode: receives every complete reply while monitor_mode is 1.
    void set_display_Monit(std::function<void()> handler);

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

    // The attempt loop of the service windows: build, send_uart, Timer3 at
    // 1000 ms, wait; up to three attempts. Ok on any accepted reply, TimedOut
    // when the attempts ran out, TransmissionError when the builder or the port
    // raised an error, Refused while another operation owns the link (a lease
    // of kind Service held by the caller is fine). The caller has set op_stage
    // to 0, as for every operation.
    using FrameBuilder = std::function<void(LinkState&)>;
    OperationResult service_exchange(const FrameBuilder& builder);
    OperationResult service_exchange(const Lease& lease, const FrameBuilder& builder);

    // --- the transmit path and the pieces the operations share ----------------
    // Sends tx_frame[0 .. tx_len-1], one byte per write; returns when the bytes
    // have left the port and the line has settled. Port closed: "Please check
    // COM Port" and nothing sent. Throws PortError when the port fails.
    void send_uart();
    // send_uart only while a write or read of the main window runs (link_idle 0
    // and both main buttons disabled).
    void send_if_running();
    // Puts the main window back after a write or read.
    void end_operation();
    // The closing step of a write: "E" unless the last wait timed out, then end_operation.
    void send_end_frame();

    ReplyTimer& timer3() { return timer3_; }
    // Payload length of the latest frame the receiver accepted.
    int last_reply_length() const { return last_reply_length_; }

private:
    friend class Lease;
    enum class WaitOutcome { Reply, TimedOut };
    // Thrown out of a wait once cancel() has been called; the operation
    // catches it and returns Cancelled.
    struct Cancelled {};

    // --- ownership ---
    Lease claim_line(OperationKind kind);
    void stop_radio_reports();
    void note_monitor_frame();
    void finish();
    OperationResult run_exchange(const FrameBuilder& builder);

    // --- receiving and the reply timer ---
    void on_receive_event();
    bool receive_byte();
    void on_timer3_tick();
    void abort_report();
    void on_port_lost();

    // --- waiting ---
    // Arms Timer3 with `interval_ms` after a request and clears the flags, in the
    // order the waiters use: reply_flag, Timer3, timeout_flag.
    void arm_reply_wait(int interval_ms);
    WaitOutcome await_reply();
    void force_abort();
    OperationResult end_cancelled();
    void wake();
    void yield_for(int ms);
    // Returns the earliest moment the frame can have left the port.
    SerialPort::Clock::time_point wait_until_sent(SerialPort::Clock::time_point handed_over);
    void settle_until(SerialPort::Clock::time_point deadline);

    // --- the operations' steps ---
    OperationResult run_write();
    OperationResult run_read(ChannelPlan& target);
    bool write_plan_fits(OperationResult& refusal);
    void write_failed();
    void read_failed();
    OperationResult read_error(OperationResult result);
    void show_progress();
    void arm_port_status_refresh();

    ChannelPlan& plan_;
    Host& host_;
    std::unique_ptr<SerialPort> port_;
    LinkState state_;
    ReplyTimer timer3_;
    std::function<void()> display_monit_;

    OperationKind operation_ = OperationKind::None;
    bool exchanging_ = false;          // a service exchange is waiting
    bool sending_ = false;             // send_uart is putting a frame on the line
    QEventLoop* wait_loop_ = nullptr;
    bool watchdog_fired_ = false;
    bool port_lost_ = false;           // the port vanished during the running operation
    bool abandoned_ = false;           // the progress window was closed during a write or read
    bool reporting_abort_ = false;     // the abort's message box is open
    bool cancelled_ = false;           // cancel() was called during the running operation
    int last_reply_length_ = 0;
    bool radio_reporting_ = false;     // the last monitor frame sent started live reports
};

}  // namespace tarvex
