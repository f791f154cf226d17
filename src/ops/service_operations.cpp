// SPDX-License-Identifier: GPL-3.0-or-later
#include "ops/service_operations.h"

#include <algorithm>
#include <memory>

#include "link/frames.h"
#include "link/link.h"
#include "ops/link_texts.h"
#include "ops/notices.h"
#include "ops/service_exchange.h"

namespace tarvex {

namespace {

bool all_ascii_digits(const QString& text)
{
    return !text.isEmpty()
        && std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A payload entry is one received byte; mask it so that nothing but the byte counts.
int payload_byte(const ReplyPayload& payload, int index)
{
    return payload[index] & 0xFF;
}

// "007" is 7; "0" stays "0".
QString without_leading_zeros(const QString& digits)
{
    qsizetype first = 0;
    while (first < digits.size() - 1 && digits[first] == u'0')
        ++first;
    return digits.mid(first);
}

int high_first(const ReplyPayload& payload, int high_index)
{
    return payload_byte(payload, high_index) * 256 + payload_byte(payload, high_index + 1);
}

}  // namespace

ThresholdText parse_threshold_text(const QString& text)
{
    QString digits = text.trimmed();
    const bool negative = digits.startsWith(u'-');
    if (negative || digits.startsWith(u'+'))
        digits.remove(0, 1);
    if (!all_ascii_digits(digits))
        return {ThresholdText::Status::NotANumber, 0};
    const QString significant = without_leading_zeros(digits);
    // Beyond three digits it is out of the byte's reach whatever it says.
    const int value = significant.size() > 3 ? 1000 : significant.toInt();
    if (negative && value != 0)
        return {ThresholdText::Status::OutOfByte, -value};
    if (value > 255)
        return {ThresholdText::Status::OutOfByte, value};
    return {ThresholdText::Status::Ok, value};
}

int clamp_threshold_to_scroll(int value)
{
    return std::clamp(value, kThresholdMin, kThresholdMax);
}

bool threshold_in_scroll_range(int value)
{
    return value >= kThresholdMin && value <= kThresholdMax;
}

std::optional<quint32> parse_id_text(const QString& text)
{
    if (!all_ascii_digits(text))
        return std::nullopt;
    const QString significant = without_leading_zeros(text);
    if (significant.size() > kIdMaxDigits)
        return std::nullopt;
    const qulonglong value = significant.toULongLong();
    if (value > kIdMax)
        return std::nullopt;
    return static_cast<quint32>(value);
}

quint32 next_id(quint32 id)
{
    return id == kIdMax ? 0 : id + 1;
}

std::array<quint8, 4> id_bytes(quint32 id)
{
    return {static_cast<quint8>(id >> 24), static_cast<quint8>(id >> 16),
            static_cast<quint8>(id >> 8), static_cast<quint8>(id)};
}

quint32 id_from_payload(const ReplyPayload& payload)
{
    return static_cast<quint32>(high_first(payload, 0)) << 16
         | static_cast<quint32>(high_first(payload, 2));
}

MonitorReport decode_report(const ReplyPayload& payload)
{
    switch (payload_byte(payload, 0)) {
    case 1:
        return RegisterReport{payload_byte(payload, 1), high_first(payload, 2),
                              high_first(payload, 4), payload_byte(payload, 6)};
    case 2:
        return BatteryReport{payload_byte(payload, 1) == 1, high_first(payload, 2)};
    default:
        return std::monostate{};
    }
}

// ---------------------------------------------------------------------------
// The operations

namespace {

using namespace service_text;

// An end with what the user is to be told of it; the front tells it.
Outcome saying(Outcome outcome, const QList<Notice>& notices)
{
    return outcome.add_notices(notices);
}

// Another window's operation holds the link: say so rather than mix frames.
Outcome busy_refusal()
{
    return saying(Outcome(OutcomeKind::Refused, kLinkBusy).set_link_failure(LinkFailure::of(LinkFailure::Kind::Busy)),
                  {Notice::box(kLinkBusy, link_text::kNote, MessageIcon::Warning)});
}

// A refused start says the link is busy in words; any other end passes.
Outcome worded_refusal(const Outcome& outcome)
{
    return outcome == OutcomeKind::Refused ? busy_refusal() : outcome;
}

Outcome port_closed(const QString& text)
{
    return saying(Outcome(OutcomeKind::PortClosed).set_link_failure(LinkFailure::of(LinkFailure::Kind::PortClosed)),
                  {Notice::box(text, {})});
}

// A typed threshold that one byte cannot carry is refused before anything
// is sent; sending some other byte instead would set the radio wrong.
Outcome threshold_fits_byte(const QString& name, const QString& text)
{
    if (parse_threshold_text(text).status != ThresholdText::Status::OutOfByte)
        return {};
    const QString refusal = QStringLiteral("%1 %2 is out of range: enter 0 to 255").arg(name, text.trimmed());
    return saying(Outcome(OutcomeKind::BadInput, refusal)
                      .set_link_failure(LinkFailure::of(LinkFailure::Kind::FrameRefused, refusal)),
                  {Notice::box(refusal, link_text::kNote, MessageIcon::Warning)});
}

// The thresholds as typed at the moment of an attempt; anything that is not
// a number of 0..255 breaks the write off.
int threshold_for_frame(const QString& name, const QString& text)
{
    const ThresholdText parsed = parse_threshold_text(text);
    if (parsed.status != ThresholdText::Status::Ok)
        throw CodecError(name.toStdString() + " \"" + text.toStdString() + "\" is not a number of 0..255");
    return parsed.value;
}

const QString kNarrowName = QStringLiteral("RSSI Narrow");
const QString kWideName = QStringLiteral("RSSI Wide");

// The caller hears how the operation ended (an operation that ends before
// its exchange, at once).
void tell(const OperationDone& done, const Outcome& outcome)
{
    if (done)
        done(outcome);
}

}  // namespace

void read_thresholds(Link& link, ThresholdView& view, OperationDone done)
{
    if (!link.port_open())
        return tell(done, port_closed(kCheckCom));
    if (link.busy())
        return tell(done, busy_refusal());
    auto read = std::make_shared<std::pair<int, int>>();
    // show_thresholds: entry 2 is the narrow threshold, entry 3 the wide one.
    const auto decode = [&view, read](const ReplyPayload& reply) {
        *read = {reply[2] & 0xFF, reply[3] & 0xFF};
        view.show_thresholds(read->first, read->second);
    };
    run_service_exchange(link, &build_threshold_read_frame, true, decode,
                         [read, done = std::move(done)](const Outcome& exchanged) {
                             if (exchanged == OutcomeKind::Cancelled || exchanged == OutcomeKind::Refused)
                                 return tell(done, worded_refusal(exchanged));
                             if (!exchanged)
                                 return tell(done, saying(exchanged, {Notice::box(kReadTimeout, {}, MessageIcon::None,
                                                                                  exchanged.detail())}));
                             const auto [narrow, wide] = *read;
                             QList<Notice> notices;
                             if (!threshold_in_scroll_range(narrow) || !threshold_in_scroll_range(wide))
                                 notices.append(Notice::status(threshold_range_note(narrow, wide)));
                             notices.append(Notice::box(link_text::kReadOk, {}));
                             tell(done, saying({}, notices));
                         });
}

QString threshold_range_note(int narrow, int wide)
{
    return QStringLiteral("Radio holds RSSI Narrow %1, RSSI Wide %2: outside %3..%4")
        .arg(narrow)
        .arg(wide)
        .arg(kThresholdMin)
        .arg(kThresholdMax);
}

void write_thresholds(Link& link, ThresholdView& view, OperationDone done)
{
    if (Outcome fits = threshold_fits_byte(kNarrowName, view.narrow_text()); !fits)
        return tell(done, fits);
    if (Outcome fits = threshold_fits_byte(kWideName, view.wide_text()); !fits)
        return tell(done, fits);
    if (link.busy())
        return tell(done, busy_refusal());

    // The texts are taken at every attempt, as they stand then. The port is
    // not tested: each attempt says it is closed.
    const auto build = [&view](LinkState& frame_state) {
        build_threshold_write_frame(frame_state, threshold_for_frame(kNarrowName, view.narrow_text()),
                                    threshold_for_frame(kWideName, view.wide_text()));
    };
    run_service_exchange(link, build, false, {}, [done = std::move(done)](const Outcome& exchanged) {
        if (exchanged == OutcomeKind::Cancelled || exchanged == OutcomeKind::Refused)
            return tell(done, worded_refusal(exchanged));
        if (!exchanged)
            return tell(done, saying(exchanged, {Notice::status(kThresholdWriteError),
                                                 Notice::box(kThresholdWriteError, {}, MessageIcon::None,
                                                             exchanged.detail())}));
        tell(done, saying({}, {Notice::box(kAdjustOk, kAdjustCaption)}));
    });
}

void start_monitor(Link& link, MonitorMode mode, OperationDone done)
{
    if (link.busy())
        return tell(done, busy_refusal());
    link.hand_over_reports(true);
    send_monitor_frame(link, mode, std::move(done));
}

void stop_monitor(Link& link, bool clear_payload, OperationDone done)
{
    if (link.busy())
        return tell(done, busy_refusal());
    if (clear_payload)
        link.forget_reply();
    link.hand_over_reports(false);
    send_monitor_frame(link, MonitorMode::Stop, std::move(done));
}

void send_monitor_frame(Link& link, MonitorMode mode, OperationDone done)
{
    // A closed port: said while the link stays free, and nothing goes out.
    if (!link.busy() && !link.port_open())
        return tell(done, saying(Outcome(OutcomeKind::PortClosed)
                                     .set_link_failure(LinkFailure::of(LinkFailure::Kind::PortClosed)),
                                 {notices::port_closed_at_send()}));
    // A port that broke down under the frame needs nothing more here: the
    // port menu shows the port's state.
    send_test_frame(link, [mode](LinkState& state) { build_monitor_frame(state, static_cast<qint16>(mode)); },
                    [done = std::move(done)](const Outcome& sent) { tell(done, sent); });
}

void show_report(const ReplyPayload& payload, MonitorView& view)
{
    const MonitorReport report = decode_report(payload);
    if (const auto* registers = std::get_if<RegisterReport>(&report))
        view.show_registers(*registers);
    else if (const auto* battery = std::get_if<BatteryReport>(&report))
        view.show_battery(*battery);
}

void write_id(Link& link, IdView& view, OperationDone done)
{
    view.set_id_colour(IdBoxColour::Starting);
    if (!parse_id_text(view.id_text())) {
        const QString why = QStringLiteral("The ID \"%1\" is no whole number from 0 to %2.").arg(view.id_text()).arg(kIdMax);
        const Outcome refused = saying(Outcome(OutcomeKind::BadInput, why)
                                           .set_link_failure(LinkFailure::of(LinkFailure::Kind::FrameRefused, why)),
                                       {Notice::box(kIdError, kIdErrorCaption, MessageIcon::Warning)});
        view.set_id_colour(IdBoxColour::Failure);
        return tell(done, refused);
    }
    if (link.busy())
        return tell(done, busy_refusal());
    view.set_write_enabled(false);

    // The ID is taken from the box at every attempt; a box that no longer
    // holds a valid ID breaks the write off rather than send a wrong one.
    auto written = std::make_shared<quint32>(0);
    const auto build = [&view, written](LinkState& frame_state) {
        const std::optional<quint32> id = parse_id_text(view.id_text());
        if (!id)
            throw CodecError("the ID box holds no valid ID");
        *written = *id;
        build_id_write_frame(frame_state, *written);
    };
    run_service_exchange(link, build, false, {}, [&view, written, done = std::move(done)](const Outcome& exchanged) {
        Outcome result = worded_refusal(exchanged);
        if (exchanged) {
            view.set_id_colour(IdBoxColour::Success);
            view.set_success_count(view.success_count() + 1);
            view.set_id_text(QString::number(next_id(*written)));
        } else if (exchanged == OutcomeKind::Cancelled || exchanged == OutcomeKind::Refused) {
            // Sent but not acknowledged: the radio may or may not have taken the ID.
            view.set_id_colour(IdBoxColour::Failure);
        } else {
            view.set_id_colour(IdBoxColour::Failure);
            result = saying(exchanged, {Notice::status(link_text::kTransmissionError),
                                        Notice::box(kWriteIdError, {}, MessageIcon::None, exchanged.detail())});
        }
        view.set_write_enabled(true);
        tell(done, result);
    });
}

void read_id(Link& link, IdView& view, OperationDone done)
{
    if (!link.port_open())
        return tell(done, port_closed(kOpenCom));
    if (link.busy())
        return tell(done, busy_refusal());
    view.set_read_enabled(false);
    const auto decode = [&view](const ReplyPayload& reply) {
        // show_read_id
        view.set_id_text(QString::number(id_from_payload(reply)));
    };
    run_service_exchange(link, &build_id_read_frame, true, decode, [&view, done = std::move(done)](const Outcome& exchanged) {
        Outcome read = worded_refusal(exchanged);
        if (exchanged) {
            read = saying(exchanged, {Notice::box(link_text::kReadOk, {})});
            view.set_id_colour(IdBoxColour::Success);
        } else if (exchanged != OutcomeKind::Cancelled && exchanged != OutcomeKind::Refused) {
            read = saying(exchanged, {Notice::box(kReadTimeout, {}, MessageIcon::None, exchanged.detail())});
        }
        view.set_read_enabled(true);
        tell(done, read);
    });
}

}  // namespace tarvex
