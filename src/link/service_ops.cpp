#include "link/service_ops.h"

#include <algorithm>

#include "link/frames.h"
#include "link/host.h"
#include "link/link.h"
#include "link/link_texts.h"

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

void show_box(Host& host, const QString& text, const QString& caption = {},
              MessageIcon icon = MessageIcon::None)
{
    host.message(text, caption, icon, MessageButtons::Ok);
}

// Another window's operation holds the link: say so rather than mix frames.
ServiceResult refuse_busy(Host& host)
{
    show_box(host, kLinkBusy, link_text::kNote, MessageIcon::Warning);
    return ServiceResult::Refused;
}

// The port status refresh: a second after the operation the first status
// panel shows again whether the port is open.
void arm_port_status_refresh(Host& host)
{
    host.set_timer_interval(HostTimer::Timer1, kPortStatusDelay);
    host.set_timer_enabled(HostTimer::Timer1, true);
}

// The steps every read takes once its reply is in: the exchange is over,
// Timer3 goes back to the long interval of the main window's operations.
void take_reply(Link& link)
{
    link.state().op_stage = 2;
    link.timer3().set_enabled(false);
    link.timer3().set_interval(kLongReplyInterval);
    link.state().timeout_flag = 0;
}

// The steps every successful service operation ends with.
void finish_success(Link& link)
{
    link.state().link_idle = 1;
    link.timer3().set_enabled(false);
    arm_port_status_refresh(link.host());
}

// The link claimed for a service exchange and its exchange state reset,
// with the splash timer held. An empty lease, with `refusal` saying why, when
// another operation owns the link.
Link::Lease claim_for_service(Link& link, ServiceResult& refusal)
{
    Link::Lease lease = link.claim(OperationKind::Service);
    if (!lease) {
        refusal = refuse_busy(link.host());
        return {};
    }
    LinkState& state = link.state();
    state.link_idle = 0;
    state.monitor_mode = 0;
    state.frame_index = 0;
    state.frame_sub = 0;
    state.op_stage = 0;
    link.host().set_timer_enabled(HostTimer::Timer1, false);
    return lease;
}

// The start of a read: the port tested, the link claimed and a clean
// payload, so that a short reply cannot show bytes of an older one. An empty
// lease, with `refusal` saying why, when the read cannot start.
Link::Lease begin_read(Link& link, const QString& port_closed_text, ServiceResult& refusal)
{
    if (!link.port_open()) {
        show_box(link.host(), port_closed_text);
        refusal = ServiceResult::PortClosed;
        return {};
    }
    Link::Lease lease = claim_for_service(link, refusal);
    if (lease)
        link.state().rx_payload.fill(0);
    return lease;
}

// The start of a write: the link claimed and the port status refresh held
// too. The port is not tested: send_uart says it is closed at every attempt.
Link::Lease begin_write(Link& link, ServiceResult& refusal)
{
    Link::Lease lease = claim_for_service(link, refusal);
    if (lease)
        link.host().set_timer_enabled(HostTimer::Timer2, false);
    return lease;
}

// A typed threshold that one byte cannot carry is refused before anything
// is sent; sending some other byte instead would set the radio wrong.
bool threshold_fits_byte(Host& host, const QString& name, const QString& text)
{
    if (parse_threshold_text(text).status != ThresholdText::Status::OutOfByte)
        return true;
    show_box(host, QStringLiteral("%1 %2 is out of range: enter 0 to 255").arg(name, text.trimmed()),
             link_text::kNote, MessageIcon::Warning);
    return false;
}

// The thresholds as typed at the moment of an attempt; anything that is not
// a number of 0..255 breaks the write off.
int threshold_for_frame(const QString& text)
{
    const ThresholdText parsed = parse_threshold_text(text);
    if (parsed.status != ThresholdText::Status::Ok)
        throw CodecError("threshold is not a number of 0..255");
    return parsed.value;
}

}  // namespace

ServiceResult read_thresholds(Link& link, ThresholdView& view)
{
    ServiceResult refusal{};
    Link::Lease lease = begin_read(link, kCheckCom, refusal);
    if (!lease)
        return refusal;
    Host& host = link.host();
    LinkState& state = link.state();

    const OperationResult exchanged = link.service_exchange(lease, &build_threshold_read_frame);
    if (exchanged == OperationResult::Cancelled)
        return ServiceResult::Cancelled;
    if (exchanged != OperationResult::Ok) {
        show_box(host, kReadTimeout);
        return ServiceResult::Failed;
    }
    take_reply(link);
    // show_thresholds: entry 2 is the narrow threshold, entry 3 the wide one.
    const int narrow = state.rx_payload[2] & 0xFF;
    const int wide = state.rx_payload[3] & 0xFF;
    view.show_thresholds(narrow, wide);
    if (!threshold_in_scroll_range(narrow) || !threshold_in_scroll_range(wide))
        host.show_status(threshold_range_note(narrow, wide));
    show_box(host, link_text::kReadOk);
    finish_success(link);
    return ServiceResult::Ok;
}

QString threshold_range_note(int narrow, int wide)
{
    return QStringLiteral("Radio holds RSSI Narrow %1, RSSI Wide %2: outside %3..%4")
        .arg(narrow)
        .arg(wide)
        .arg(kThresholdMin)
        .arg(kThresholdMax);
}

ServiceResult write_thresholds(Link& link, ThresholdView& view)
{
    Host& host = link.host();
    if (!threshold_fits_byte(host, QStringLiteral("RSSI Narrow"), view.narrow_text())
        || !threshold_fits_byte(host, QStringLiteral("RSSI Wide"), view.wide_text()))
        return ServiceResult::BadInput;
    ServiceResult refusal{};
    Link::Lease lease = begin_write(link, refusal);
    if (!lease)
        return refusal;
    LinkState& state = link.state();

    // The texts are taken at every attempt, as they stand then.
    const auto build = [&view](LinkState& frame_state) {
        build_threshold_write_frame(frame_state, threshold_for_frame(view.narrow_text()),
                                    threshold_for_frame(view.wide_text()));
    };
    const OperationResult exchanged = link.service_exchange(lease, build);
    if (exchanged == OperationResult::Cancelled)
        return ServiceResult::Cancelled;
    if (exchanged != OperationResult::Ok) {
        host.show_status(kThresholdWriteError);
        show_box(host, kThresholdWriteError);
        return ServiceResult::Failed;
    }
    show_box(host, kAdjustOk, kAdjustCaption);
    state.link_idle = 1;
    arm_port_status_refresh(host);
    return ServiceResult::Ok;
}

ServiceResult start_monitor(Link& link, MonitorMode mode)
{
    if (link.busy())
        return refuse_busy(link.host());
    LinkState& state = link.state();
    state.reply_flag = 0;
    state.monitor_mode = 1;
    return send_monitor_frame(link, mode);
}

ServiceResult stop_monitor(Link& link, bool clear_payload)
{
    if (link.busy())
        return refuse_busy(link.host());
    LinkState& state = link.state();
    if (clear_payload) {
        state.link_idle = 0;
        state.rx_payload.fill(0);
    }
    state.monitor_mode = 0;
    return send_monitor_frame(link, MonitorMode::Stop);
}

ServiceResult send_monitor_frame(Link& link, MonitorMode mode)
{
    if (!link.port_open()) {
        link.send_uart();   // says "Please check COM Port"
        return ServiceResult::PortClosed;
    }
    try {
        build_monitor_frame(link.state(), static_cast<qint16>(mode));
        link.send_uart();
    } catch (...) {
        // The port broke down under the frame: nothing more to do here, the
        // port menu shows the port's state.
        return ServiceResult::Failed;
    }
    return ServiceResult::Ok;
}

void display_Monit(const LinkState& state, MonitorView& view)
{
    const MonitorReport report = decode_report(state.rx_payload);
    if (const auto* registers = std::get_if<RegisterReport>(&report))
        view.show_registers(*registers);
    else if (const auto* battery = std::get_if<BatteryReport>(&report))
        view.show_battery(*battery);
}

ServiceResult write_id(Link& link, IdView& view)
{
    Host& host = link.host();
    view.set_id_colour(IdBoxColour::Starting);
    if (!parse_id_text(view.id_text())) {
        show_box(host, kIdError, kIdErrorCaption, MessageIcon::Warning);
        view.set_id_colour(IdBoxColour::Failure);
        return ServiceResult::BadInput;
    }
    ServiceResult refusal{};
    Link::Lease lease = begin_write(link, refusal);
    if (!lease)
        return refusal;
    LinkState& state = link.state();
    view.set_write_enabled(false);

    // The ID is taken from the box at every attempt; a box that no longer
    // holds a valid ID breaks the write off rather than send a wrong one.
    quint32 written = 0;
    const auto build = [&view, &written](LinkState& frame_state) {
        const std::optional<quint32> id = parse_id_text(view.id_text());
        if (!id)
            throw CodecError("the ID box holds no valid ID");
        written = *id;
        build_id_write_frame(frame_state, written);
    };
    ServiceResult result = ServiceResult::Ok;
    const OperationResult exchanged = link.service_exchange(lease, build);
    if (exchanged == OperationResult::Ok) {
        view.set_id_colour(IdBoxColour::Success);
        view.set_success_count(view.success_count() + 1);
        view.set_id_text(QString::number(next_id(written)));
        state.link_idle = 1;
        arm_port_status_refresh(host);
    } else if (exchanged == OperationResult::Cancelled) {
        // Sent but not acknowledged: the radio may or may not have taken the ID.
        view.set_id_colour(IdBoxColour::Failure);
        result = ServiceResult::Cancelled;
    } else {
        view.set_id_colour(IdBoxColour::Failure);
        host.show_status(link_text::kTransmissionError);
        show_box(host, kWriteIdError);
        result = ServiceResult::Failed;
    }
    view.set_write_enabled(true);
    return result;
}

ServiceResult read_id(Link& link, IdView& view)
{
    ServiceResult refusal{};
    Link::Lease lease = begin_read(link, kOpenCom, refusal);
    if (!lease)
        return refusal;
    Host& host = link.host();
    LinkState& state = link.state();
    view.set_read_enabled(false);

    ServiceResult result = ServiceResult::Ok;
    const OperationResult exchanged = link.service_exchange(lease, &build_id_read_frame);
    if (exchanged == OperationResult::Ok) {
        take_reply(link);
        // show_read_id
        view.set_id_text(QString::number(id_from_payload(state.rx_payload)));
        show_box(host, link_text::kReadOk);
        view.set_id_colour(IdBoxColour::Success);
        finish_success(link);
    } else if (exchanged == OperationResult::Cancelled) {
        result = ServiceResult::Cancelled;
    } else {
        show_box(host, kReadTimeout);
        result = ServiceResult::Failed;
    }
    view.set_read_enabled(true);
    return result;
}

}  // namespace tarvex
