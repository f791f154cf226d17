// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The link to one radio: one frame channel on one port, and the operation
// that owns it. It runs one operation at a time (a second one is refused),
// says when it is busy, and hears how the operation ended as one Outcome.
// What the operations do and what the user is told of them is the business
// of whoever starts them (src/ops): the link holds no plan, no host and no
// words. Links share nothing, so one per port can run side by side on one
// thread: nothing in an operation waits in place.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#include "link/frame_channel.h"
#include "link/link_log.h"
#include "link/link_operation.h"
#include "link/serial_port.h"
#include "plan/outcome.h"

namespace tarvex {

class Link : public QObject {
    Q_OBJECT
public:
    explicit Link(std::unique_ptr<SerialPort> port, QObject* parent = nullptr);
    ~Link() override;

    // --- the port ---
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

    // Who hears of every frame and every operation from now on (nothing: nobody).
    void set_log(LinkLog* log);
    LinkLog* log() const { return log_; }
    // What the next operation is for, beside its name in the link log ("verify after write").
    void name_next_operation(const QString& purpose);

    // --- operations ---
    // How an operation takes the link. Operation: busy_changed is said and
    // the radio's live reports are ended first (a report has the length of
    // an acknowledgement). Frame: a frame of test mode, which may be that
    // very frame: neither.
    enum class Claim { Operation, Frame };
    // Runs `operation`, which the link keeps until it has finished; it is
    // named `name` in the link log ("write", "read", "service exchange",
    // "frame"). Returns at once; finished follows, the link already free.
    // False, with nothing done, while another operation owns the link.
    bool run(std::unique_ptr<LinkOperation> operation, const QString& name, Claim claim = Claim::Operation);
    // True while an operation owns the link.
    bool busy() const { return running_ != nullptr; }

    // Starts an operation with `start` and hands its outcome to `then` as it
    // finishes, the link already let go, so that `then` may start the next
    // operation at once. What `then` holds is released from the event loop
    // afterwards: dropping the last hold on this link's owner there is safe.
    // When `start` starts nothing (another operation owns the link), `then`
    // hears Refused from the event loop.
    using OutcomeHandler = std::function<void(const Outcome&)>;
    void start_then(const std::function<bool()>& start, OutcomeHandler then);

    // Ends the running operation at once: nothing more is sent, the wait in
    // progress ends, and the operation ends Cancelled. A frame already on its
    // way is let finish, so that the radio never gets half a frame. Harmless
    // when nothing runs.
    void cancel();
    // Nothing will answer the running operation any more (the user closed
    // its progress window): the wait under way gives up, nothing more is sent.
    void stop();

    // --- test mode: the radio's live reports ---
    // Hand every reply over as report_received from now on, or no longer.
    void hand_over_reports(bool on) { channel_.hand_over_reports(on); }
    bool handing_over_reports() const { return channel_.handing_over_reports(); }
    // The last reply is forgotten (zeroed).
    void forget_reply() { channel_.clear_reply(); }

signals:
    // The port vanished under the link (see SerialPort::port_lost).
    void port_lost(const QString& reason);
    // A frame was to go out and the port was not open: nothing was sent.
    void port_closed_at_send();
    // An operation took the link (true) or gave it back (false); not for a
    // frame of test mode.
    void busy_changed(bool busy);
    // A complete reply while reports are handed over (see hand_over_reports).
    void report_received(const tarvex::ReplyPayload& payload);
    // The operation started last has ended.
    void finished(const tarvex::Outcome& outcome);

private:
    void stop_radio_reports();
    void on_sent();
    void on_reports_stopped();
    void on_finished(const Outcome& outcome);

    FrameChannel channel_;
    LinkLog* log_ = nullptr;
    std::unique_ptr<LinkOperation> running_;
    bool announced_ = false;           // busy_changed(true) was said for the running operation
    bool logged_ = false;              // the link log heard of the running operation's start
    bool radio_reporting_ = false;     // the last monitor frame sent started live reports
    bool reports_stopping_ = false;    // the frame that ends the live reports is on the line
};

}  // namespace tarvex
