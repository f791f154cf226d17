#pragma once
// How a prepared frame becomes bytes on the wire. Each element of tx_frame
// goes out as one byte through its hexadecimal text: an element 0..255 travels
// as itself, while an element that needs three or four hex digits (above 255,
// or negative) cannot, and the byte sent for the previous element goes out
// again in its place. The checksum is not recomputed for that.

#include <QByteArray>
#include <QString>

#include "link/link_state.h"

namespace tarvex {

// The value of one hexadecimal digit: "0".."9", "A".."F", "a".."f" give 0..15,
// anything else 0. The whole string is compared, so "9A" is not a digit.
qint16 hex_digit_value(const QString& s);

// Upper-case hex text of an element taken as a signed 16-bit value, without
// leading zeros; negative values have four digits (-1 is "FFFF").
QString element_hex_text(qint16 element);

// The byte that goes out for `element`, given the byte sent before it (0 for
// the first element of a frame).
quint8 wire_byte(qint16 element, quint8 previous);

// Elements 0 .. tx_len - 1 of tx_frame as they go out on the wire.
QByteArray wire_bytes(const LinkState& state);

// True when every element that goes out lies in 0..255, so that the wire
// carries exactly the frame that was built.
bool frame_fits_wire(const LinkState& state);

}  // namespace tarvex
