// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The service operations behind the engineering, test and Write ID windows:
// the RSSI squelch thresholds, the radio's live register and battery reports,
// and the 32-bit radio ID. They run over the Link and talk to their window
// through a small view interface each, so that the windows stay thin and the
// command-line tool can run the very same operations on the console.

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <variant>

#include "link/link_state.h"
#include "plan/outcome.h"

namespace tarvex {

class Link;

// ---------------------------------------------------------------------------
// Values and their text forms (no link needed)

// The scroll bars of the engineering window span what the radio's squelch can
// sensibly use; the byte on the wire can carry 0..255.
constexpr int kThresholdMin = 21;
constexpr int kThresholdMax = 99;
constexpr int kThresholdNarrowDefault = 42;
constexpr int kThresholdWideDefault = 40;

constexpr quint32 kIdMax = 4294967295u;
constexpr int kIdMaxDigits = 10;

// A threshold as typed. NotANumber for anything that is not a whole decimal
// number (the empty text included); OutOfByte when it is a number that one
// byte cannot carry.
struct ThresholdText {
    enum class Status { Ok, NotANumber, OutOfByte };
    Status status = Status::NotANumber;
    int value = 0;
};
ThresholdText parse_threshold_text(const QString& text);

// A threshold as the scroll bar shows it.
int clamp_threshold_to_scroll(int value);
bool threshold_in_scroll_range(int value);

// The ID as typed: only decimal digits (a pasted text may hold anything),
// at least one, at most 4294967295. Leading zeros are harmless.
std::optional<quint32> parse_id_text(const QString& text);
// The ID after a successful write: the next radio of a series; the largest
// ID wraps round to 0.
quint32 next_id(quint32 id);
// Four bytes, most significant first.
std::array<quint8, 4> id_bytes(quint32 id);
// (p0 * 256 + p1) * 65536 + (p2 * 256 + p3) of a reply payload.
quint32 id_from_payload(const ReplyPayload& payload);

// Live reports of test mode. Two-byte values travel high byte first and are
// shown unsigned (0..65535): the radio's registers have no sign bit we know of,
// and a negative number would only confuse whoever reads the window.
struct RegisterReport {
    int rssi = 0;    // register 68
    int snr = 0;     // register 102
    int afc = 0;     // register 70
    int audio = 0;   // register 74
};
struct BatteryReport {
    bool charging = false;
    int ad = 0;
};
using MonitorReport = std::variant<std::monostate, RegisterReport, BatteryReport>;
// p0 = 1: registers, p0 = 2: battery; anything else is no report of ours.
MonitorReport decode_report(const ReplyPayload& payload);

// Which report the radio is asked for; Stop is the same frame for both.
enum class MonitorMode : quint8 { Stop = 0, Registers = 1, Battery = 2 };

// ---------------------------------------------------------------------------
// Views

// EngineeringWindow: the two thresholds.
class ThresholdView {
public:
    virtual ~ThresholdView() = default;
    virtual QString narrow_text() const = 0;
    virtual QString wide_text() const = 0;
    // show_thresholds: the scroll bars take the values (kept within their
    // range), the text boxes show the true values the radio sent.
    virtual void show_thresholds(int narrow, int wide) = 0;
};

// TestWindow: the live reports.
class MonitorView {
public:
    virtual ~MonitorView() = default;
    virtual void show_registers(const RegisterReport& report) = 0;
    virtual void show_battery(const BatteryReport& report) = 0;
};

// WriteIdWindow: the ID box, its colour, the success count and the two buttons.
enum class IdBoxColour { Starting, Success, Failure };
class IdView {
public:
    virtual ~IdView() = default;
    virtual QString id_text() const = 0;
    virtual void set_id_text(const QString& text) = 0;
    virtual void set_id_colour(IdBoxColour colour) = 0;
    virtual int success_count() const = 0;
    virtual void set_success_count(int count) = 0;
    virtual void set_write_enabled(bool enabled) = 0;   // "Write ID"
    virtual void set_read_enabled(bool enabled) = 0;    // "Read ID"
};

// ---------------------------------------------------------------------------
// Operations
//
// Each returns at once and hands its Outcome to `done` as it ends (at once
// when it ends before its exchange; nothing: nobody listens): Ok; BadInput when the entry was refused (nothing
// sent); PortClosed; Refused while another operation owns the link;
// TimedOut, TransmissionError or BadInput (an entry changed while the
// attempts ran) as the exchange ended; Cancelled after Link::cancel(). The
// operations show nothing themselves: what the user is to be told (status
// texts, boxes) comes in the Outcome's notices, for the window or the
// console to tell through its host. The view must outlive the operation.
using OperationDone = std::function<void(const Outcome&)>;

// Engineering window: "Read" and "Write".
void read_thresholds(Link& link, ThresholdView& view, OperationDone done);
void write_thresholds(Link& link, ThresholdView& view, OperationDone done);
// The status note after a read whose thresholds lie outside the scroll bars.
QString threshold_range_note(int narrow, int wide);

// Test window: the two Start and the two Stop buttons. The radio reports
// until told to stop; every accepted reply meanwhile comes as the link's
// report_received, which the window (or the console) shows with show_report.
void start_monitor(Link& link, MonitorMode mode, OperationDone done = {});
// `clear_payload`: the register monitor's Stop also forgets the last reply.
void stop_monitor(Link& link, bool clear_payload, OperationDone done = {});
// build_monitor_frame and transmit_frame, nothing else; done once the line has settled.
void send_monitor_frame(Link& link, MonitorMode mode, OperationDone done = {});
// Decodes a live report's payload into the view.
void show_report(const ReplyPayload& payload, MonitorView& view);

// Write ID window: "Write ID" and "Read ID".
void write_id(Link& link, IdView& view, OperationDone done);
void read_id(Link& link, IdView& view, OperationDone done);

// Texts the operations show (the radio's own words, kept in one place).
namespace service_text {
inline const QString kCheckCom = QStringLiteral("Please Check COM");
inline const QString kOpenCom = QStringLiteral("Please Open COM");
inline const QString kReadTimeout = QStringLiteral("Read Timeout");
inline const QString kAdjustOk = QStringLiteral("OK");
inline const QString kAdjustCaption = QStringLiteral("Adjust");
inline const QString kThresholdWriteError = QStringLiteral("Transmission Error");
inline const QString kIdError = QStringLiteral("ID error，Please Check again");
inline const QString kIdErrorCaption = QStringLiteral("Note");
inline const QString kWriteIdError = QStringLiteral("Write ID  ERROR");
inline const QString kLinkBusy =
    QStringLiteral("The radio link is busy with another operation. Try again when it has finished.");
}  // namespace service_text

}  // namespace tarvex
