/*
 * Turns the first tx_len elements of tx_frame into bytes by way of their hex text, and tells
 * whether that loses anything. wire_bytes hands each result to the next wire_byte call, while
 * frame_fits_wire walks the same range without converting.
 */
#include "link/wire_bytes.h"

namespace tarvex {

namespace {

// A negative tx_len counts as 0 and sends nothing; one above kTxFrameSize is cut to it.
int sent_length(const LinkState& state)
{
    return qBound(0, state.tx_len, kTxFrameSize);
}

}  // namespace

qint16 hex_digit_value(const QString& s)
{
    // Whole-string comparisons by character code, as the radio's own tool did:
    // "7" lies between "0" and "9", "70" does too, "9A" does not.
    const auto between = [&s](QStringView low, QStringView high) {
        return QStringView(s).compare(low) >= 0 && QStringView(s).compare(high) <= 0;
    };
    if (s.isEmpty())
        return 0;
    const int first = s.at(0).unicode();
    if (between(u"0", u"9"))
        return static_cast<qint16>(first - 48);
    if (between(u"A", u"F"))
        return static_cast<qint16>(first - 55);
    if (between(u"a", u"f"))
        return static_cast<qint16>(first - 87);
    return 0;
}

QString element_hex_text(qint16 element)
{
    // Without the cast, -1 would print as "-1", two characters, and wire_byte would read it as a
    // digit pair.
    return QString::number(static_cast<quint16>(element), 16).toUpper();
}

quint8 wire_byte(qint16 element, quint8 previous)
{
    const QString hex = element_hex_text(element);
    switch (hex.size()) {
    case 1:
        return static_cast<quint8>(hex_digit_value(hex));
    case 2:
        // "2F" gives 16 * 2 + 15 = 47.
        return static_cast<quint8>(16 * hex_digit_value(hex.left(1)) + hex_digit_value(hex.mid(1, 1)));
    default:
        return previous;
    }
}

QByteArray wire_bytes(const LinkState& state)
{
    QByteArray bytes;
    quint8 byte = 0;
    for (int i = 0; i < sent_length(state); ++i) {
        byte = wire_byte(state.tx_frame[i], byte);
        bytes.append(static_cast<char>(byte));
    }
    return bytes;
}

bool frame_fits_wire(const LinkState& state)
{
    for (int i = 0; i < sent_length(state); ++i) {
        if (state.tx_frame[i] < 0 || state.tx_frame[i] > 255)
            return false;
    }
    return true;
}

}  // namespace tarvex
