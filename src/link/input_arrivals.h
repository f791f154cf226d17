// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When the received bytes of a port came in, as far as the program can tell:
// the moment it took them in from the driver. A port backend keeps its own
// input buffer and tells this log how many bytes it holds after each take-in
// and how many it has read or skipped; the log answers how many of the held
// bytes arrived before a deadline (SerialPort::drop_input_received_before()).

#include <QtGlobal>

#include <chrono>
#include <deque>
#include <optional>

namespace tarvex {

class InputArrivals {
public:
    using Clock = std::chrono::steady_clock;

    // The backend has just taken bytes in: it now holds `held` unread bytes.
    void taken_in(qint64 held);
    // The backend read or skipped `count` of the bytes it held.
    void consumed(qint64 count);
    // The input was cleared or the port reopened: nothing held, no deadline.
    void forget();

    // Drop what arrived before `deadline`, now and at every take-in until the
    // deadline has passed.
    void drop_before(Clock::time_point deadline) { drop_until_ = deadline; }
    // How many of the `held` bytes are due to be dropped now; the caller skips
    // them and reports them through consumed(). A deadline that has passed is
    // forgotten, since whatever comes in after it stays.
    qint64 due_to_drop(qint64 held);

private:
    // The running total of bytes taken in at each take-in, and how many of
    // all bytes have been read or dropped since.
    struct Arrival {
        Clock::time_point at;
        qint64 taken_total;
    };
    std::deque<Arrival> arrivals_;
    qint64 taken_total_ = 0;
    qint64 consumed_total_ = 0;
    std::optional<Clock::time_point> drop_until_;
};

}  // namespace tarvex
